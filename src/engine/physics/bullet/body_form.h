#pragma once

#include "engine/physics/body_pose.h"
#include "engine/physics/bullet/solid.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

/// The colliders of a dynamic body as one shape.
struct BodyForm {
    /// Joins the body's solid colliders. Failing those, its triggers give it a bulk that meets nothing.
    static BodyForm Of(const Rigidbody& body);

    Solid::Form solid;
    RigidPose centerOfMass;  ///< The shape's origin, relative to the body's transform.
};

}  // namespace Engine
