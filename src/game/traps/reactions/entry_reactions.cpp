/*
 * Reacts to colliders entering a trap's trigger by pushing, burning, crushing, ghosting or
 * teleporting their owner. EntryReaction subscribes to its trigger trap in Awake, and each derived
 * class supplies React. The helpers climb from the entering collider to the runner or ragdoll it
 * belongs to, and colliders without one are ignored.
 */
#include "game/traps/reactions/entry_reactions.h"

#include "game/crowd/damageable.h"
#include "game/crowd/ragdoll.h"
#include "game/crowd/runner_behaviour.h"
#include "game/traps/active_trap.h"
#include "game/traps/trigger_trap.h"

namespace Tollan {
namespace {

// Returns an empty reference when neither the collider nor its parents carry a body part, so
// callers must test the result.
Ref<RunnerBehaviour> RunnerOf(const Collider& collider) {
    const Ref<RunnerBodyPart> part = collider.GetComponentInParent<RunnerBodyPart>();
    return part ? part->myRunner : Ref<RunnerBehaviour>();
}

void PushRagdollOf(const Collider& collider, Vector3 force) {
    if (const Ref<Ragdoll> ragdoll = collider.GetComponentInParent<Ragdoll>()) ragdoll->Push(force);
}

}  // namespace

void EntryReaction::Reflect(Type<EntryReaction>& type) {
    type.Field("triggerTrap", &EntryReaction::triggerTrap);
}

void EntryReaction::Awake() {
    // The trap reference must be set before Awake. React is virtual, so the subscription reaches
    // the derived version.
    triggerTrap->onTriggerTrapEnter.Add(this, &EntryReaction::React);
}

void BumpOnTriggerTrapEnter::Reflect(Type<BumpOnTriggerTrapEnter>& type) {
    // Brings in the triggerTrap field, which would otherwise not be registered for this type.
    type.Base<EntryReaction>();
    type.Field("bumpVector", &BumpOnTriggerTrapEnter::bumpVector);
}

void BumpOnTriggerTrapEnter::React(Collider& entered) {
    PushRagdollOf(entered, bumpVector);
}

void BurnOnTriggerTrapEnter::React(Collider& entered) {
    const Ref<RunnerBehaviour> runner = RunnerOf(entered);
    // A runner has several limbs that may enter one after another; the check keeps the later ones
    // from adding more flames.
    if (runner && !runner->IsBurning()) runner->Burn();
}

void CrushOnTriggerTrapEnter::Reflect(Type<CrushOnTriggerTrapEnter>& type) {
    type.Base<EntryReaction>();
    type.Field("vertical", &CrushOnTriggerTrapEnter::vertical);
    type.Field("horizantal", &CrushOnTriggerTrapEnter::horizantal);
    type.Field("scaleDiv", &CrushOnTriggerTrapEnter::scaleDiv);
}

void CrushOnTriggerTrapEnter::React(Collider& entered) {
    const Ref<RunnerBehaviour> runner = RunnerOf(entered);
    // As with burning, later limbs must not start the crush over again.
    if (runner && !runner->IsCrushing()) runner->Crush(vertical, horizantal, scaleDiv);
}

void GhostRagdollOnTriggerTrapEnter::React(Collider& entered) {
    if (const Ref<Ragdoll> ragdoll = entered.GetComponentInParent<Ragdoll>()) ragdoll->MakeGhost();
}

void TeleportOnTriggerTrapEnter::Reflect(Type<TeleportOnTriggerTrapEnter>& type) {
    type.Base<EntryReaction>();
    type.Field("AddToPosition", &TeleportOnTriggerTrapEnter::AddToPosition);
    type.Field("position", &TeleportOnTriggerTrapEnter::position);
}

void TeleportOnTriggerTrapEnter::React(Collider& entered) {
    const Ref<RunnerBehaviour> runner = entered.GetComponentInParent<RunnerBehaviour>();
    // The runner may be found on a parent, but the entering collider itself must be damageable, so
    // other colliders on the runner do not teleport it.
    if (!runner || !entered.GetComponent<IDamageable>()) return;
    Transform& moved = runner->GetTransform();
    // With position (0, 0, 5), a runner at (0, 0, 10) goes to (0, 0, 15) when adding and to (0, 0,
    // 5) when not.
    moved.SetPosition(AddToPosition ? moved.Position() + position : position);
}

void BumpOnActiveTrapEnter::Reflect(Type<BumpOnActiveTrapEnter>& type) {
    type.Field("activeTrap", &BumpOnActiveTrapEnter::activeTrap);
    type.Field("bumpVector", &BumpOnActiveTrapEnter::bumpVector);
}

void BumpOnActiveTrapEnter::Awake() {
    // ActiveTrap has its own event, so this class subscribes by itself instead of deriving from
    // EntryReaction. The vector is read at each entry, so later changes to it take effect.
    activeTrap->onTriggerTrapEnter.Add(this,
                                       [this](Collider& entered) { PushRagdollOf(entered, bumpVector); });
}

}  // namespace Tollan
