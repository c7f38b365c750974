#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/scalar.h"

// Space is left-handed: x right, y up, z forward. Vectors start at zero and rotations at the identity.

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Axis {
inline const Vector3 RIGHT{1, 0, 0};
inline const Vector3 UP{0, 1, 0};
inline const Vector3 FORWARD{0, 0, 1};
}  // namespace Axis

/// A vector too short to have a direction gives zero.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);

bool IsFinite(Vector3 vector);

/// The rotation by these angles in degrees, applied about z, then x, then y.
Quaternion Euler(Vector3 degrees);
/// The reverse of `Euler`, each angle from 0 up to 360.
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns the z axis along `forward`. A zero direction gives the identity.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::UP);

// Both take the shorter way round.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

}  // namespace Engine
