/*
 * Keeps the Box2D fixtures of one 2D collider, attached to the solid of its nearest enabled body
 * or else to the world's ground. `Prepare` compares body, layer and placement with those the
 * fixtures were built for, and rebuilds them all if one differs or the list is empty. The kind of
 * outline selects the `Attach` that does the building, and `toBody` brings its measures into the
 * body's frame.
 */
#include "engine/physics/planar/planar_collider.h"

#include <box2d/box2d.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/planar/planar_body.h"
#include "engine/physics/planar/planar_world.h"

namespace Engine {
namespace {

/// Box2D cannot work with anything smaller.
constexpr float MIN_EXTENT = 2.0f * b2_linearSlop;
constexpr float FRICTION = 0.4f;

b2Vec2 ToBox2D(Vector2 vector) {
    return {vector.x, vector.y};
}

bool IsUsable(Vector2 vector) {
    return IsWithinReach({vector, 0.0f});
}

// The columns are the object's x axis, y axis and origin as the body sees them. Only the body's
// position and its angle about z are taken out, so scale stays in. For a body at (5, 0) turned by
// 90 degrees, an origin at (5, 2) becomes (2, 0).
glm::mat3x2 Placement(const Transform& transform, const Ref<Rigidbody2D>& body) {
    Matrix4 matrix = transform.LocalToWorld();
    if (body) {
        const RigidPose pose = RigidPose::Of(body->GetTransform());
        const Matrix4 unturn = glm::rotate(Matrix4(1.0f), -PlanarBody::AngleOf(pose.rotation), Axis::FORWARD);
        matrix = glm::translate(unturn, -pose.position) * matrix;
    }
    return {Vector2(matrix[0]), Vector2(matrix[1]), Vector2(matrix[3])};
}

bool IsSamePlacement(const glm::mat3x2& a, const glm::mat3x2& b) {
    // Placements are recomputed at each call, and the tolerance keeps rounding from causing a
    // rebuild.
    return glm::distance(a[0], b[0]) + glm::distance(a[1], b[1]) + glm::distance(a[2], b[2]) < 1e-3f;
}

}  // namespace

PlanarCollider& PlanarCollider::Of(b2Fixture& fixture) {
    // Holds only for fixtures made by `AddFixture`, which stores the pointer.
    return *reinterpret_cast<PlanarCollider*>(fixture.GetUserData().pointer);
}

PlanarCollider::PlanarCollider(Collider2D& collider) : collider(collider) {
    seat.Join(PlanarWorld::Get().colliders, *this);
}

PlanarCollider::~PlanarCollider() {
    Detach();
}

void PlanarCollider::Prepare() {
    const Ref<Rigidbody2D> owner = collider.AttachedBody();
    const PlanarBody* proxy = PlanarBody::Of(owner);
    b2Body* newBody = proxy ? &proxy->Solid() : &PlanarWorld::Get().Ground();
    const glm::mat3x2 placement = Placement(collider.GetTransform(), owner);
    const int newLayer = collider.GetObject().Layer();
    if (!fixtures.empty() && newBody == body && newLayer == layer && IsSamePlacement(placement, toBody))
        return;

    // Must come before `body` changes, because fixtures have to be destroyed on the body that made
    // them.
    Detach();
    body = newBody;
    toBody = placement;
    layer = newLayer;
    if (IsUsable(toBody[0]) && IsUsable(toBody[1]) && IsUsable(toBody[2])) {
        std::visit([&](const auto& outline) { Attach(outline); }, collider.GetOutline());
    }
}

void PlanarCollider::Detach() {
    // Box2D keeps the newest first and searches from there.
    for (; !fixtures.empty(); fixtures.pop_back()) body->DestroyFixture(fixtures.back());
}

void PlanarCollider::Attach(const Collider2D::Box& box) {
    const Vector2 size = glm::abs(box.size) * Vector2(glm::length(toBody[0]), glm::length(toBody[1]));
    if (!IsUsable(size)) return;
    const Vector2 extents = glm::max(size * 0.5f, MIN_EXTENT);
    b2PolygonShape shape;
    // The box takes its angle from the x axis alone, so a sheared placement still yields a
    // rectangle.
    shape.SetAsBox(extents.x, extents.y, ToBox2D(toBody[2]), std::atan2(toBody[0].y, toBody[0].x));
    AddFixture(shape);
}

void PlanarCollider::Attach(const Collider2D::Circle& circle) {
    const float radius = circle.radius * std::max(glm::length(toBody[0]), glm::length(toBody[1]));
    if (!IsUsable({radius, 0.0f})) return;
    b2CircleShape shape;
    shape.m_p = ToBox2D(toBody[2]);
    // A zero or negative radius also ends up at the smallest extent.
    shape.m_radius = std::max(radius, MIN_EXTENT);
    AddFixture(shape);
}

void PlanarCollider::Attach(const Collider2D::Line& line) {
    std::optional<Vector2> start;
    for (const Vector2& point : line.points) {
        const Vector2 end = toBody * Vector3(point, 1.0f);
        // A skipped point leaves `start` where it was, so short pieces add up: of points at 0, 0.6
        // and 1.2 times the minimum, the middle one is dropped and one edge spans the rest. A line
        // with fewer than two kept points gets no fixture.
        if (!IsUsable(end) || (start && glm::distance(*start, end) < MIN_EXTENT)) continue;
        if (start) {
            b2EdgeShape shape;
            shape.SetTwoSided(ToBox2D(*start), ToBox2D(end));
            AddFixture(shape);
        }
        start = end;
    }
}

void PlanarCollider::AddFixture(const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.isSensor = collider.IsTrigger();
    // Triggers weigh nothing, so they do not shift the body's centre of mass. Solid fixtures weigh
    // as much as their area, which `PlanarBody::ApplyMass` scales to the body's total.
    definition.density = collider.IsTrigger() ? 0.0f : 1.0f;
    definition.friction = FRICTION;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixtures.push_back(body->CreateFixture(&definition));
}

}  // namespace Engine
