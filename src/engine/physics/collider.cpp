/*
 * Turns the measures of each kind of collider into a shape in world units, and holds a proxy in
 * the simulation while the collider is enabled. Setters that change the form or friction store the
 * value and invalidate the proxy; without one, the value waits until the collider is enabled.
 */
#include "engine/physics/collider.h"

#include "engine/physics/bullet/collider_proxy.h"
#include "engine/physics/bullet/simulation.h"
#include "engine/physics/nearest_body.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"

namespace Engine {

void Collider::Reflect(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger);
    type.Field("center", &Collider::Center, &Collider::SetCenter);
    type.Field("friction", &Collider::Friction, &Collider::SetFriction);
}

// Defined here because deleting the proxy needs its full type, which the header only declares.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetFriction(float value) {
    // `Checked` throws before anything is stored, so a refused value leaves the old friction in
    // place.
    Reshape(friction, Checked("a friction", value));
}

Ref<Rigidbody> Collider::AttachedBody() const {
    return NearestBody<Rigidbody>(&GetTransform());
}

void Collider::OnEnable() {
    proxy = std::make_unique<ColliderProxy>(*this);
}

void Collider::OnDisable() {
    proxy.reset();
}

void Collider::OnParentChanged() {
    // Only raises a flag: the next step lets all colliders look for their body in one pass,
    // however many parents changed.
    Simulation::Get().HierarchyChanged();
}

void Collider::ShapeChanged() {
    if (proxy) proxy->Invalidate();
}

void BoxCollider::Reflect(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

ColliderShape BoxCollider::ShapeAt(Vector3 scale) const {
    // A mirroring scale must not give a negative size: 2 under a scale of -3 becomes 6.
    return BoxShape{glm::abs(size * scale)};
}

void SphereCollider::Reflect(Type<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

ColliderShape SphereCollider::ShapeAt(Vector3 scale) const {
    const Vector3 factors = glm::abs(scale);
    return CapsuleShape{radius * std::max({factors.x, factors.y, factors.z})};
}

void CapsuleCollider::Reflect(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
    type.Field("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
    type.Field("direction", &CapsuleCollider::GetDirection, &CapsuleCollider::SetDirection);
}

ColliderShape CapsuleCollider::ShapeAt(Vector3 scale) const {
    const Vector3 factors = glm::abs(scale);
    // Keeps a direction outside the enum from indexing past the three factors.
    const int axis = Clamp(static_cast<int>(direction), 0, 2);
    const float scaledRadius = radius * std::max(factors[(axis + 1) % 3], factors[(axis + 2) % 3]);
    // The height includes both caps. Radius 0.5 and height 2 along y under scale (1, 3, 2) give a
    // radius of 1 and a length of 6 - 2 = 4. If the caps exceed the height, a sphere is left.
    return CapsuleShape{scaledRadius, std::max(height * factors[axis] - 2.0f * scaledRadius, 0.0f), axis};
}

void MeshCollider::Reflect(Type<MeshCollider>& type) {
    type.Base<Collider>();
    type.Field("mesh", &MeshCollider::SharedMesh, &MeshCollider::SetSharedMesh);
}

ColliderShape MeshCollider::ShapeAt(Vector3 scale) const {
    // The scale keeps its sign here, so a mirrored mesh stays mirrored. The pointer is not owning,
    // and null when no mesh is set.
    return MeshShape{mesh.get(), scale};
}

}  // namespace Engine
