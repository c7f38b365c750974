/*
 * Builds and takes apart directions and rotations on top of GLM. Degenerate input is settled by
 * `UnitOrZero`, which gives an exact zero vector, so the rotation builders can compare with zero
 * to choose a fallback.
 */
#include "engine/core/vector.h"

namespace Engine {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

// A length that is not a number fails the comparison as well, and so gives zero.
template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > SHORTEST_DIRECTION ? vector / length : Vector(0.0f);
}

/// Rounding noise just below 0 must not come out as 360.
float PositiveDegrees(float radians) {
    const float degrees = radians * RADIANS_TO_DEGREES;
    // -90 becomes 270, while -0.0005 becomes 0.
    return degrees < -1e-3f ? degrees + 360.0f : std::max(0.0f, degrees);
}

}  // namespace

Vector2 Normalized(Vector2 vector) {
    return UnitOrZero(vector);
}

Vector3 Normalized(Vector3 vector) {
    return UnitOrZero(vector);
}

bool IsFinite(Vector3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Quaternion Euler(Vector3 degrees) {
    const Vector3 half = degrees * (DEGREES_TO_RADIANS * 0.5f);
    const Vector3 c = glm::cos(half);
    const Vector3 s = glm::sin(half);
    // The constructor takes w first, and the rightmost factor acts first. Euler(0, 90, 0) has a
    // half angle of 45 degrees, so w and y are both about 0.707.
    return Quaternion(c.y, 0, s.y, 0) * Quaternion(c.x, s.x, 0, 0) * Quaternion(c.z, 0, 0, s.z);
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // GLM indexes by column, so `m[2]` is where the z axis ends up: (sin y cos x, -sin x, cos y
    // cos x). The hypotenuse drops the sign of cos x, so x stays within 90 degrees of level:
    // Euler(100, 0, 0) comes back as (80, 180, 180), the same rotation.
    const float cosX = std::hypot(m[2][0], m[2][2]);
    const float x = std::atan2(-m[2][1], cosX);
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    const bool locked = cosX < 1e-4f;
    const float y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float z = locked ? 0.0f : std::atan2(m[0][1], m[1][1]);
    return {PositiveDegrees(x), PositiveDegrees(y), PositiveDegrees(z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3() ? Quaternion() : glm::angleAxis(degrees * DEGREES_TO_RADIANS, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3()) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // With `up` along `forward` the cross product vanishes, so x becomes the world's right less
    // its part along z. That vanishes too when `forward` is the right axis itself, which the next
    // line covers.
    if (x == Vector3()) x = Normalized(glm::cross(z, glm::cross(Axis::RIGHT, z)));
    if (x == Vector3()) x = glm::cross(Axis::UP, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; a negative dot product means that the
    // other sign of `to` is nearer.
    return glm::normalize(from * (1.0f - t) + to * (glm::dot(from, to) < 0.0f ? -t : t));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace Engine
