/*
 * Holds what a script or record sets on a 2D body. The setters only store checked values and do
 * not call the proxy, which exists while the component is enabled.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/physics/planar/planar_body.h"
#include "engine/reflect/type.h"

namespace Engine {

void Rigidbody2D::Reflect(Type<Rigidbody2D>& type) {
    type.Field("mass", &Rigidbody2D::Mass, &Rigidbody2D::SetMass);
    type.Field("gravityScale", &Rigidbody2D::GravityScale, &Rigidbody2D::SetGravityScale);
    type.State("velocity", &Rigidbody2D::Velocity, &Rigidbody2D::SetVelocity);
}

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::SetMass(float value) {
    mass = Checked("a mass", value, MIN_MASS);
}

void Rigidbody2D::SetGravityScale(float value) {
    // The lowest float as the minimum admits negative scales, with which a body falls upwards.
    gravityScale = Checked("a gravity scale", value, std::numeric_limits<float>::lowest());
}

void Rigidbody2D::SetVelocity(Vector2 value) {
    velocity = Limited({value, 0.0f}, MAX_SPEED);
}

void Rigidbody2D::AddForce(Vector2 value) {
    constexpr float MAX_FORCE = 1e9f;
    // The running sum is limited, not just the new push, so many calls before a step share one
    // bound.
    force = Limited({force + value, 0.0f}, MAX_FORCE);
}

void Rigidbody2D::OnEnable() {
    proxy = std::make_unique<PlanarBody>(*this);
}

void Rigidbody2D::OnDisable() {
    proxy.reset();
}

void Rigidbody2D::OnParentChanged() {
    if (proxy) proxy->ParentChanged();
}

}  // namespace Engine
