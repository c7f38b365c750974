#pragma once

#include <optional>

#include "engine/physics/body_pose.h"
#include "engine/physics/rigidbody_2d.h"

class b2Body;

namespace Engine {

/// The simulation's side of an enabled 2D body.
class PlanarBody {
public:
    /// Null unless the body is enabled.
    static PlanarBody* Of(const Ref<Rigidbody2D>& body) { return body ? body->proxy.get() : nullptr; }
    /// How far a rotation turns the x axis about z, in radians.
    static float AngleOf(Quaternion rotation);

    explicit PlanarBody(Rigidbody2D& body);
    ~PlanarBody();

    b2Body& Solid() const { return *solid; }
    void ParentChanged();

    // Before and after a step.
    void Prepare();
    void Finish();

private:
    void MoveToPose();
    void ApplyMass();

    Rigidbody2D& body;
    ActiveList<PlanarBody>::Seat seat;
    std::optional<BodyPose> pose;  ///< From the first step at which the transform is usable.
    b2Body* solid;
};

}  // namespace Engine
