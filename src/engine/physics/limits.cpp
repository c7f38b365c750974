/*
 * Refuses or shortens numbers before they reach the physics solvers.
 */
#include "engine/physics/limits.h"

#include <fmt/format.h>

#include "engine/reflect/value.h"

namespace Engine {

float Checked(std::string_view name, float value, float min) {
    // NaN fails the first comparison, and 1e6 is already out of reach because its square is not
    // below 1e12.
    if (value >= min && IsWithinReach(Axis::RIGHT * value)) return value;
    throw ValueError(fmt::format("{} cannot be {}", name, value));
}

Vector3 Limited(Vector3 vector, float maxLength) {
    if (!IsFinite(vector)) throw ValueError("a velocity, force or impulse must be finite");
    // In floats the square of 1e30 would overflow and shrink the vector to zero.
    const double length = glm::length(glm::dvec3(vector));
    return length > maxLength ? Vector3(glm::dvec3(vector) * (maxLength / length)) : vector;
}

}  // namespace Engine
