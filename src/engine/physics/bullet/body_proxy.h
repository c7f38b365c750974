#pragma once

#include <memory>
#include <optional>

#include "engine/physics/body_pose.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

class Solid;

/// The simulation's side of a dynamic body. Its Bullet body is built at the next step, and again after a
/// change.
class BodyProxy {
public:
    /// Null unless the body is enabled and dynamic.
    static BodyProxy* Of(const Ref<Rigidbody>& body) { return body ? body->proxy.get() : nullptr; }

    explicit BodyProxy(Rigidbody& body);
    ~BodyProxy();

    /// Its settings or its colliders have changed.
    void Invalidate() { isStale = true; }
    void ParentChanged();
    /// Its velocity has been set.
    void Wake() { isWaking = true; }
    bool IsSleeping() const;

    // Around a step, in this order. The joints are prepared between the first two.
    void Prepare();
    void ShareKick();
    void Finish();

    /// Null until it is built.
    Solid* GetSolid() const { return solid.get(); }
    /// The Bullet body's origin, relative to the transform.
    const RigidPose& CenterOfMass() const { return centerOfMass; }

private:
    void Build();
    void Configure();
    void Dismantle();

    Rigidbody& body;
    ActiveList<BodyProxy>::Seat seat;
    std::optional<BodyPose> pose;
    std::unique_ptr<Solid> solid;
    RigidPose centerOfMass;
    Vector3 kick;  ///< What scripts have added to the velocity since the last step.
    bool isStale = true;
    bool isWaking = false;
};

}  // namespace Engine
