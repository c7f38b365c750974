/*
 * Moves a thrown object between two states, held and flying, with SetHeld as the one place that
 * switches the physics. Throw releases it and starts the optional countdown to its removal; a hit
 * may hold it again through Stuck.
 */
#include "game/traps/projectile.h"

#include "game/crowd/runner_behaviour.h"

namespace Tollan {

void Projectile::Reflect(Type<Projectile>& type) {
    type.Field("collider", &Projectile::collider);
    type.Field("rb", &Projectile::rb);
    type.Field("stuckOnAwake", &Projectile::stuckOnAwake);
    type.Field("stuckOnImpact", &Projectile::stuckOnImpact);
    type.Field("hitTriggers", &Projectile::hitTriggers);
    type.Field("destroyAfter", &Projectile::destroyAfter);
    type.State("stuck", &Projectile::stuck);
    type.State("beingDestroy", &Projectile::beingDestroy);
    type.State("timer", &Projectile::timer);
    type.Method("Stuck", &Projectile::Stuck);
    type.Method("Unstuck", &Projectile::Unstuck);
    type.Method("Throw", &Projectile::Throw);
}

void Projectile::Stuck(const Ref<Transform>& on) {
    SetHeld(true);
    // Sticking cancels the countdown, so a projectile that has hit something is not removed by its
    // timer.
    beingDestroy = false;
    if (!on) return;
    GetTransform().SetParent(on);
    // Turns to face the origin of what it hit, not the point of contact.
    GetTransform().SetForward(on->Position() - GetTransform().Position());
}

void Projectile::Unstuck() {
    SetHeld(false);
    GetTransform().SetParent({});
}

void Projectile::Throw(Vector3 direction, float force) {
    // The body must stop being kinematic before the impulse, or the push would not move it.
    Unstuck();
    // An impulse is force times time: a force of 500 over a 0.02 second step gives 10.
    rb->AddImpulse(direction * force * Time::FixedDelta());
    thrown = true;
    beingDestroy = destroyAfter > 0.0f;
    timer = destroyAfter;
}

void Projectile::Start() {
    // Throw can be called before Start runs, and without this check the projectile would freeze
    // just after its launch.
    if (stuckOnAwake && !thrown) Stuck({});
}

void Projectile::Update() {
    if (!beingDestroy) return;
    timer -= Time::Delta();
    if (timer <= 0.0f) GetObject().Destroy();
}

void Projectile::OnCollisionEnter(const Collision& collision) {
    if (stuckOnImpact && !stuck && collision.collider) Stuck(collision.collider->GetTransform());
}

void Projectile::OnTriggerEnter(Collider& other) {
    if (hitTriggers && stuckOnImpact && !stuck && other.GetComponent<RunnerBodyPart>())
        Stuck(other.GetTransform());
}

void Projectile::SetHeld(bool held) {
    stuck = held;
    // While held, the collider is a trigger and so no longer pushes other bodies.
    collider->SetIsTrigger(held);
    rb->SetIsKinematic(held);
    rb->SetUseGravity(!held);
}

}  // namespace Tollan
