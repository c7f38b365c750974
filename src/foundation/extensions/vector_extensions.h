/*
 * Replaces single components of vectors, turns a 2D vector and steps a point towards a target.
 * Everything is computed from the arguments alone.
 */
#pragma once

#include "foundation/orvane.h"

/// Each returns a changed copy.
namespace Orvane::VectorExtensions {

[[nodiscard]] inline Vector2 SetX(Vector2 vector, float x) {
    return {x, vector.y};
}
[[nodiscard]] inline Vector2 SetY(Vector2 vector, float y) {
    return {vector.x, y};
}
[[nodiscard]] inline Vector3 SetX(Vector3 vector, float x) {
    return {x, vector.y, vector.z};
}
[[nodiscard]] inline Vector3 SetY(Vector3 vector, float y) {
    return {vector.x, y, vector.z};
}
[[nodiscard]] inline Vector3 SetZ(Vector3 vector, float z) {
    return {vector.x, vector.y, z};
}

/// Counter-clockwise.
[[nodiscard]] inline Vector2 Rotate(Vector2 vector, float degrees) {
    const float sine = std::sin(degrees * DEGREES_TO_RADIANS);
    const float cosine = std::cos(degrees * DEGREES_TO_RADIANS);
    // A quarter turn takes (1,0) to about (0,1).
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

/// Goes `maxDistance` at most, and stops exactly on the target.
[[nodiscard]] inline Vector3 MoveTowards(Vector3 point, Vector3 target, float maxDistance) {
    // From (0,0,0) to (10,0,0) with a step of 3 the result is (3,0,0). For a step of zero or more,
    // this test also keeps a zero vector out of Normalized.
    if (glm::distance(point, target) <= maxDistance) return target;
    return point + Normalized(target - point) * maxDistance;
}

}  // namespace Orvane::VectorExtensions
