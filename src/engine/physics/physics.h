#pragma once

#include <limits>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/physics/collider.h"

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

namespace Physics {

/// The nearest solid collider along the ray, as the transforms stand now. Triggers let it through.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());

// For the frame loop.

/// Simulates one step in 3D and in 2D, then reports its contacts.
void Step(float seconds);
/// Puts the transforms of dynamic bodies at `fraction` of the way through their last step.
void Interpolate(float fraction);

}  // namespace Physics
}  // namespace Engine
