/*
 * Applies damage, flames or ghosting to whatever touches the object, with solid and trigger
 * contacts meeting in React.
 */
#include "game/traps/reactions/contact_reactions.h"

#include "game/crowd/damageable.h"
#include "game/crowd/ragdoll.h"
#include "game/crowd/runner_behaviour.h"

namespace Tollan {

void ContactReaction::OnCollisionEnter(const Collision& collision) {
    if (collision.collider) React(*collision.collider);
}

void DamageOnCollision::React(Collider& touched) {
    IDamageable::DamageObjectOf(touched);
}

void BurnOnCollision::React(Collider& touched) {
    // Looks on the touched collider itself, whereas the ragdoll lookup below also climbs its
    // parents.
    if (const Ref<RunnerBodyPart> part = touched.GetComponent<RunnerBodyPart>()) part->myRunner->Burn();
}

void GhostRagdollOnDamage::OnTriggerEnter(Collider& other) {
    if (const Ref<Ragdoll> ragdoll = other.GetComponentInParent<Ragdoll>()) ragdoll->MakeGhost();
}

}  // namespace Tollan
