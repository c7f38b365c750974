/*
 * Holds a planar proxy while a 2D collider is enabled, and offers the measures of each kind to
 * reflection. A changed measure only drops the proxy's fixtures; they are built again from the
 * current outline when the proxy is next prepared.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/nearest_body.h"
#include "engine/physics/planar/planar_collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/type.h"

namespace Engine {

void Collider2D::Reflect(Type<Collider2D>& type) {
    type.Field("isTrigger", &Collider2D::IsTrigger, &Collider2D::SetIsTrigger);
}

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

Ref<Rigidbody2D> Collider2D::AttachedBody() const {
    return NearestBody<Rigidbody2D>(&GetTransform());
}

void Collider2D::OnEnable() {
    proxy = std::make_unique<PlanarCollider>(*this);
}

void Collider2D::OnDisable() {
    proxy.reset();
}

void Collider2D::ShapeChanged() {
    // The emptied fixture list is what makes the next `Prepare` attach again, so several changes
    // between two steps cost one rebuild.
    if (proxy) proxy->Detach();
}

void BoxCollider2D::Reflect(Type<BoxCollider2D>& type) {
    type.Base<Collider2D>();
    type.Field("size", &BoxCollider2D::Size, &BoxCollider2D::SetSize);
}

void CircleCollider2D::Reflect(Type<CircleCollider2D>& type) {
    type.Base<Collider2D>();
    type.Field("radius", &CircleCollider2D::Radius, &CircleCollider2D::SetRadius);
}

void EdgeCollider2D::Reflect(Type<EdgeCollider2D>& type) {
    type.Base<Collider2D>();
    type.Field("points", &EdgeCollider2D::Points, &EdgeCollider2D::SetPoints);
}

}  // namespace Engine
