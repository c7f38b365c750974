#pragma once

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <memory>

#include "engine/core/active_list.h"
#include "engine/physics/physics_settings.h"

namespace Engine {

class PlanarBody;
class PlanarCollider;

/// The run's 2D physics: Box2D's world, and the proxies that keep it in step with the scene.
class PlanarWorld : b2ContactFilter {
public:
    /// Makes it at first use.
    static PlanarWorld& Get();
    /// Null in a run that has had no use for it yet.
    static PlanarWorld* Find();

    PlanarWorld();

    b2World& World() { return world; }
    /// The body of every static collider.
    b2Body& Ground() { return *ground; }

    void Step(float seconds);
    void ReportContacts();

    ActiveList<PlanarCollider> colliders;
    ActiveList<PlanarBody> bodies;

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    std::shared_ptr<const PhysicsSettings> settings = PhysicsSettings::Load();
    b2World world;
    b2Body* ground;
};

}  // namespace Engine
