/*
 * Gathers the colliders and rigidbodies once, on waking, and from then on flips them all together.
 * The parts of the whole figure get the opposite setting each time, so that either the figure or
 * its limbs are solid and under gravity. `loose` records the last switch.
 */
#include "game/crowd/ragdoll.h"

namespace Tollan {

void Ragdoll::Reflect(Type<Ragdoll>& type) {
    type.Field("parentAnimator", &Ragdoll::parentAnimator);
    type.Field("parentRigidbody", &Ragdoll::parentRigidbody);
    type.Field("parentCollider", &Ragdoll::parentCollider);
    type.Field("activateOnAwake", &Ragdoll::activateOnAwake);
    type.State("colliders", &Ragdoll::colliders);
    type.State("rigidbodies", &Ragdoll::rigidbodies);
    type.Method("Activate", &Ragdoll::Activate);
    type.Method("Desactivate", &Ragdoll::Desactivate);
    type.Method("Push", &Ragdoll::Push);
}

// Scaling by the frame time turns a force into an impulse: 600 over a frame of 0.02 seconds gives
// 12.
void Ragdoll::Push(Vector3 force) {
    if (rigidbodies.size() > 1) rigidbodies.front()->AddImpulse(force * Time::Delta());
}

// `loose` stays as it was, so the next switch overwrites these triggers.
void Ragdoll::MakeGhost() {
    for (const Ref<Collider>& collider : colliders) collider->SetIsTrigger(true);
}

void Ragdoll::Awake() {
    colliders = GetComponentsInChildren<Collider>();
    rigidbodies = GetComponentsInChildren<Rigidbody>();
}

void Ragdoll::Start() {
    SetLoose(activateOnAwake || loose);  // It may have been killed before its first frame.
}

void Ragdoll::SetLoose(bool value) {
    loose = value;
    for (const Ref<Rigidbody>& body : rigidbodies) {
        body->SetUseGravity(loose);
        body->SetIsKinematic(!loose);
    }
    for (const Ref<Collider>& collider : colliders) collider->SetIsTrigger(!loose);
    // The parent's parts come last, so that one also found among the limbs keeps the parent's
    // gravity or trigger setting.
    if (parentAnimator) parentAnimator->SetEnabled(!loose);
    if (parentRigidbody) parentRigidbody->SetUseGravity(!loose);
    if (parentCollider) parentCollider->SetIsTrigger(loose);
}

}  // namespace Tollan
