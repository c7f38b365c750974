/*
 * Carries a 2D rigid body into Box2D and back: `Prepare` hands over pose, mass, velocity and force
 * before a step, and `Finish` fetches position, angle and velocity after it. Box2D knows only x, y
 * and one angle, so depth and tilt are carried on from the last pose.
 */
#include "engine/physics/planar/planar_body.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/planar/planar_collider.h"
#include "engine/physics/planar/planar_world.h"

namespace Engine {

float PlanarBody::AngleOf(Quaternion rotation) {
    const Vector3 right = rotation * Axis::RIGHT;
    return std::atan2(right.y, right.x);
}

PlanarBody::PlanarBody(Rigidbody2D& body) : body(body) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    // Takes no part in the simulation until `Prepare` finds a usable transform.
    definition.enabled = false;
    solid = PlanarWorld::Get().World().CreateBody(&definition);
    seat.Join(PlanarWorld::Get().bodies, *this);
}

// The colliders must let go first, because destroying the body frees its fixtures and would leave
// dangling pointers in their lists.
PlanarBody::~PlanarBody() {
    while (b2Fixture* fixture = solid->GetFixtureList()) PlanarCollider::Of(*fixture).Detach();
    solid->GetWorld()->DestroyBody(solid);
}

void PlanarBody::ParentChanged() {
    if (pose) pose->Reorder();
}

void PlanarBody::Prepare() {
    if (!pose) {
        if (!RigidPose::Of(body.GetTransform()).IsUsable()) return;
        pose.emplace(body.GetTransform());
        MoveToPose();
        solid->SetEnabled(true);
    }
    if (pose->TakeMove()) MoveToPose();
    ApplyMass();
    solid->SetGravityScale(body.gravityScale);
    solid->SetLinearVelocity({body.velocity.x, body.velocity.y});
    solid->ApplyForceToCenter({body.force.x, body.force.y}, true);
    // A force acts for one step. While there is no usable pose it is kept, since the early return
    // skips this.
    body.force = {};
}

void PlanarBody::Finish() {
    if (!pose) return;
    const RigidPose& last = pose->Current();
    // Only the change of angle is applied, in front of the old rotation: from 30 to 40 degrees it
    // adds 10 about z and leaves any tilt alone.
    const Quaternion turn = glm::angleAxis(solid->GetAngle() - AngleOf(last.rotation), Axis::FORWARD);
    pose->Advance({{solid->GetPosition().x, solid->GetPosition().y, last.position.z},
                   glm::normalize(turn * last.rotation)});
    body.velocity = {solid->GetLinearVelocity().x, solid->GetLinearVelocity().y};
}

void PlanarBody::MoveToPose() {
    const RigidPose& current = pose->Current();
    solid->SetTransform({current.position.x, current.position.y}, AngleOf(current.rotation));
}

/// Box2D derives mass from area: keep its distribution and replace the total.
void PlanarBody::ApplyMass() {
    b2MassData data;
    solid->GetMassData(&data);
    if (data.mass == body.mass) return;
    // Inertia grows in proportion to mass: 3 at mass 2 becomes 6 at mass 4.
    data.I = data.mass > 0.0f ? data.I * body.mass / data.mass : 0.0f;
    data.mass = body.mass;
    solid->SetMassData(&data);
}

}  // namespace Engine
