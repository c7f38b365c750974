/*
 * Keeps Bullet's picture of one collider in step with its transform, layer and body. `Prepare`
 * compares the present role with the last one and, when they differ, drops the obstacle and marks
 * the dynamic body for rebuilding. A solid collider without a dynamic body then gets an obstacle
 * at its current pose. `Place` supplies shape and pose, cached by the transform's world version,
 * to that obstacle and to overlap tests.
 */
#include "engine/physics/bullet/collider_proxy.h"

#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/bullet/conversions.h"
#include "engine/physics/bullet/simulation.h"
#include "engine/physics/bullet/solid.h"
#include "engine/physics/contact_listener.h"

namespace Engine {
namespace {

/// A world scale wavers by rounding as its object turns.
bool IsSameScale(Vector3 a, Vector3 b) {
    // The tolerance is relative to `a` on each axis: a scale of 2 may drift by 0.0002, while a
    // scale of 0 matches only 0.
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::abs(a) * 1e-4f));
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider) : collider(collider), id(Simulation::Get().NewId()) {
    seat.Join(Simulation::Get().colliders, *this);
    Simulation::Get().HierarchyChanged();
}

ColliderProxy::~ColliderProxy() {
    LeaveWorld();
}

void ColliderProxy::Invalidate() {
    LeaveWorld();
    placed.shape.reset();
    placedVersion.reset();
}

void ColliderProxy::LeaveWorld() {
    obstacle.reset();
    if (BodyProxy* dynamic = BodyProxy::Of(body)) dynamic->Invalidate();
}

void ColliderProxy::FindBody() {
    Ref<Rigidbody> nearest = collider.AttachedBody();
    if (nearest == body) return;
    LeaveWorld();
    body = std::move(nearest);
    // The first call reached the body being left, this one reaches the body just joined; both have
    // to be rebuilt.
    LeaveWorld();
}

void ColliderProxy::Prepare(float seconds) {
    Role next{collider.GetObject().Layer(), !collider.IsTrigger(), BodyProxy::Of(body) != nullptr};
    if (next.isDynamic && &body->GetObject() != &collider.GetObject()) {
        // Moving a child collider within its body thus changes the role and rebuilds the body. A
        // collider on the body's own object is exempt, or each movement of the body would do so.
        next.placeInBody = collider.GetTransform().LocalVersion();
    }
    // Compares with the old role, so it has to come before the exchange below.
    hasTurned = (next.isSolid && !role.isSolid) || (next.isDynamic && !role.isDynamic);
    if (std::exchange(role, next) != next) LeaveWorld();
    if (role.isSolid && !role.isDynamic) UpdateObstacle(seconds);
}

void ColliderProxy::UpdateObstacle(float seconds) {
    if (!Place()) return obstacle.reset();
    if (!obstacle || obstacle->getCollisionShape() != placed.shape.get()) {
        obstacle = std::make_unique<Solid>(Solid::Form{placed.shape, {collider}}, placed.pose);
    }
    btVector3 velocity(0, 0, 0), spin(0, 0, 0);
    if (!(obstacle->getWorldTransform() == placed.pose)) {
        // A kinematic body carries and strikes what it touches; a static collider is merely elsewhere.
        if (body) {
            // Displacement over time: 0.1 units in a step of 0.02 seconds gives a speed of 5. An
            // obstacle that has stopped gets zero again below.
            btTransformUtil::calculateVelocity(obstacle->getWorldTransform(), placed.pose, seconds, velocity,
                                               spin);
        }
        obstacle->MoveTo(placed.pose);
    }
    obstacle->setLinearVelocity(ToBullet(Limited(FromBullet(velocity), MAX_SPEED)));
    obstacle->setAngularVelocity(ToBullet(Limited(FromBullet(spin), MAX_SPIN)));
}

bool ColliderProxy::ListenerProbe::Test(const SceneObject& object) {
    Component* newest = object.Components().back().get();
    if (newest != last.Get()) {
        last = newest;
        found = static_cast<bool>(object.GetComponent<ContactListener>());
    }
    return found;
}

bool ColliderProxy::HasListener() {
    const SceneObject& own = collider.GetObject();
    return ownListener.Test(own) ||
           (body && &body->GetObject() != &own && bodyListener.Test(body->GetObject()));
}

const PlacedShape* ColliderProxy::Place() {
    const Transform& transform = collider.GetTransform();
    if (placedVersion != transform.WorldVersion()) {
        const Vector3 scale = transform.WorldScale();
        if (!placedVersion || !IsSameScale(placedScale, scale) || !placed.shape) {
            placed.shape = NewShape(MeshForm::Triangles);
            placedScale = scale;
        }
        placedVersion = transform.WorldVersion();

        const RigidPose pose = WorldPose();
        // A failure is cached as well: `Place` stays null until the world version changes or
        // `Invalidate` clears it.
        isPlaced = placed.shape && pose.IsUsable();
        if (isPlaced) {
            placed.pose = ToBullet(pose);
            placed.shape->getAabb(placed.pose, placed.min, placed.max);
        }
    }
    return isPlaced ? &placed : nullptr;
}

RigidPose ColliderProxy::WorldPose() const {
    const Transform& transform = collider.GetTransform();
    return {transform.TransformPoint(collider.Center()), transform.Rotation()};
}

std::unique_ptr<btCollisionShape> ColliderProxy::NewShape(MeshForm form) const {
    const Vector3 scale = collider.GetTransform().WorldScale();
    return IsWithinReach(scale) ? MakeShape(collider.ShapeAt(scale), form) : nullptr;
}

}  // namespace Engine
