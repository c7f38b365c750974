/*
 * Holds the settings and motion of a 3D body and tells its proxy, when there is one, what has
 * changed. A changed setting invalidates the proxy, while a changed velocity only wakes it. The
 * proxy comes and goes with being enabled and dynamic, so the setters must also work without one.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/bullet/simulation.h"
#include "engine/reflect/type.h"

namespace Engine {

void Rigidbody::Reflect(Type<Rigidbody>& type) {
    type.Field("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic);
    type.Field("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity);
    type.Field("freezeRotation", &Rigidbody::FreezeRotation, &Rigidbody::SetFreezeRotation);
    type.Field("mass", &Rigidbody::Mass, &Rigidbody::SetMass);
    type.Field("drag", &Rigidbody::Drag, &Rigidbody::SetDrag);
    type.Field("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag);
    type.State("velocity", &Rigidbody::Velocity, &Rigidbody::SetVelocity);
    type.State("angularVelocity", &Rigidbody::AngularVelocity, &Rigidbody::SetAngularVelocity);
    type.State("isSleeping", &Rigidbody::IsSleeping);
    type.Method("AddImpulse", &Rigidbody::AddImpulse);
}

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

template <class T>
void Rigidbody::Reconfigure(T& setting, T value) {
    // The exchange stores the value in either case; setting a mass of 1 to 1 again leaves the
    // proxy alone.
    if (std::exchange(setting, value) != value && proxy) proxy->Invalidate();
}

void Rigidbody::SetIsKinematic(bool value) {
    if (std::exchange(isKinematic, value) == value) return;
    // Written directly, because SetMotion would ignore the change once the body is kinematic. A
    // body that turns dynamic also starts from rest.
    velocity = angularVelocity = {};
    if (isKinematic) {
        proxy.reset();
    } else if (IsActiveAndEnabled()) {
        proxy = std::make_unique<BodyProxy>(*this);
    }
}

void Rigidbody::SetUseGravity(bool value) {
    Reconfigure(useGravity, value);
}

void Rigidbody::SetFreezeRotation(bool value) {
    Reconfigure(freezeRotation, value);
}

void Rigidbody::SetMass(float value) {
    Reconfigure(mass, Checked("a mass", value, MIN_MASS));
}

void Rigidbody::SetDrag(float value) {
    Reconfigure(drag, Checked("a drag", value));
}

void Rigidbody::SetAngularDrag(float value) {
    Reconfigure(angularDrag, Checked("a drag", value));
}

void Rigidbody::SetVelocity(Vector3 value) {
    SetMotion(velocity, Limited(value, MAX_SPEED));
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    SetMotion(angularVelocity, Limited(value, MAX_SPIN));
}

void Rigidbody::AddImpulse(Vector3 impulse) {
    // An impulse of 10 on a mass of 2 adds 5. Passing through SetVelocity applies the speed limit,
    // the kinematic check and the waking.
    SetVelocity(velocity + impulse / mass);
}

void Rigidbody::SetMotion(Vector3& motion, Vector3 value) {
    if (isKinematic) return;
    motion = value;
    if (proxy) proxy->Wake();
}

bool Rigidbody::IsSleeping() const {
    return proxy && proxy->IsSleeping();
}

void Rigidbody::OnEnable() {
    // A kinematic body has no proxy but still groups the colliders below it, so the simulation is
    // told in either case.
    Simulation::Get().HierarchyChanged();
    if (!isKinematic && !proxy) proxy = std::make_unique<BodyProxy>(*this);
}

void Rigidbody::OnDisable() {
    proxy.reset();
    Simulation::Get().HierarchyChanged();
}

void Rigidbody::OnParentChanged() {
    if (proxy) proxy->ParentChanged();
}

}  // namespace Engine
