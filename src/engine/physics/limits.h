#pragma once

#include <string_view>

#include "engine/core/vector.h"

// What keeps bad numbers away from the two solvers.

namespace Engine {

inline constexpr float MIN_MASS = 1e-4f;
inline constexpr float MAX_SPEED = 100.0f;  ///< Units a second.
inline constexpr float MAX_SPIN = 30.0f;    ///< Radians a second.

/// Whether it is finite and short enough to compute with. What lies beyond takes no part in physics.
inline bool IsWithinReach(Vector3 vector) {
    return glm::dot(vector, vector) < 1e12f;
}

/// Returns `value`, or throws `ValueError` when it is below `min` or out of reach.
float Checked(std::string_view name, float value, float min = 0.0f);

/// Shortens the vector to `maxLength`. Throws `ValueError` when it is not finite.
Vector3 Limited(Vector3 vector, float maxLength);

}  // namespace Engine
