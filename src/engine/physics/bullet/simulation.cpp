/*
 * Runs one shared Bullet world. A step prepares the colliders, then the bodies and joints, lets
 * Bullet advance, and has the bodies take over the outcome. Contacts are reported by a separate
 * call, and raycasts test the placed shapes of solid colliders one by one instead of asking
 * Bullet's world.
 */
#include "engine/physics/bullet/simulation.h"

#include "engine/core/class_wide.h"
#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/bullet/collider_proxy.h"
#include "engine/physics/bullet/joint_proxy.h"

namespace Engine {
namespace {

/// How long bodies that touch or are joined must all rest before they sleep.
constexpr float SECONDS_TO_SLEEP = 0.3f;

ClassWide<std::unique_ptr<Simulation>> instance;

}  // namespace

bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // One direction is enough, because the layer table holds each ignored pair both ways.
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && !(IsObstacle(a) && IsObstacle(b));
}

Simulation& Simulation::Get() {
    if (!instance) instance = std::make_unique<Simulation>();
    return *Find();
}

Simulation* Simulation::Find() {
    return instance.Get().get();
}

Simulation::Simulation() {
    gDeactivationTime = SECONDS_TO_SLEEP;
    world.getPairCache()->setOverlapFilterCallback(&pairFilter);
    // Bullet then refreshes the bounding boxes of active objects only, so whoever moves an
    // obstacle must update its box, as `Solid::MoveTo` does.
    world.setForceUpdateAllAabbs(false);
    // By default small shapes drop their contact points so readily that they never lie still.
    dispatcher.setDispatcherFlags(0);
}

void Simulation::Step(float seconds) {
    if (std::exchange(hasHierarchyChanged, false))
        colliders.ForEach([](ColliderProxy& each) { each.FindBody(); });
    colliders.ForEach([&](ColliderProxy& each) { each.Prepare(seconds); });
    if (bodies.Size() == 0) return;

    bodies.ForEach([](BodyProxy& each) { each.Prepare(); });
    joints.ForEach([](JointProxy& each) { each.Prepare(); });
    bodies.ForEach([](BodyProxy& each) { each.ShareKick(); });
    // With zero substeps Bullet advances by the whole of `seconds` at once instead of cutting it
    // into fixed steps.
    world.stepSimulation(seconds, 0);
    bodies.ForEach([](BodyProxy& each) { each.Finish(); });
}

void Simulation::ReportContacts() {
    contacts.FindOverlaps(colliders, *settings);
    contacts.FindCollisions(dispatcher);
    contacts.Report();
}

std::optional<RaycastHit> Simulation::Raycast(const Ray& ray, float maxDistance) {
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    const bool hasDirection = IsFinite(unitRay.direction) && unitRay.direction != Vector3();
    // Written as a negation so that a NaN distance is refused too.
    if (!hasDirection || !IsWithinReach(ray.origin) || !(maxDistance > 0.0f)) return std::nullopt;

    std::optional<RaycastHit> nearest;
    colliders.ForEach([&](ColliderProxy& proxy) {
        const PlacedShape* shape = proxy.GetCollider().IsTrigger() ? nullptr : proxy.Place();
        if (!shape) return;
        // The nearest hit so far shortens the ray: after one at 3 units, later shapes are tested
        // only up to 3.
        if (auto hit = CastRay(*shape, unitRay, nearest ? nearest->distance : maxDistance)) {
            nearest = std::move(hit);
            nearest->collider = proxy.GetCollider();
        }
    });
    return nearest;
}

}  // namespace Engine
