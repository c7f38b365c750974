#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/bullet/broadphase.h"
#include "engine/physics/bullet/contact_tracker.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"

namespace Engine {

class BodyProxy;
class JointProxy;

/// The run's 3D physics: Bullet's world, and the proxies that keep it in step with the scene.
class Simulation {
public:
    /// Makes it at first use.
    static Simulation& Get();
    /// Null in a run that has had no use for it yet.
    static Simulation* Find();

    Simulation();

    const PhysicsSettings& Settings() const { return *settings; }
    btDiscreteDynamicsWorld& World() { return world; }
    /// A body that never moves and has no shape, for joints to hold on to.
    btRigidBody& Ground() { return ground; }
    std::uint64_t NewId() { return ++lastId; }

    /// Some collider may have another body now.
    void HierarchyChanged() { hasHierarchyChanged = true; }

    void Step(float seconds);
    /// Needs the transforms to show the outcome of the step.
    void ReportContacts();
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

    ActiveList<ColliderProxy> colliders;
    ActiveList<BodyProxy> bodies;
    ActiveList<JointProxy> joints;

private:
    /// Applies the layer table, and keeps obstacles from pairing with each other.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    std::shared_ptr<const PhysicsSettings> settings = PhysicsSettings::Load();
    PairFilter pairFilter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    Broadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btRigidBody ground{0.0f, nullptr, nullptr};
    ContactTracker contacts;
    std::uint64_t lastId = 0;
    bool hasHierarchyChanged = false;
};

}  // namespace Engine
