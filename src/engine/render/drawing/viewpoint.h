#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace Engine {

class Camera;

/// The box round `bounds` once it is moved by `matrix`.
Bounds TransformBounds(const Bounds& bounds, const Matrix4& matrix);

/// The greatest distance from the plane, in the plane's own measure, of any point of the box.
inline float ReachBeyond(const Vector4& plane, const Bounds& bounds) {
    const Vector3 normal(plane);
    return glm::dot(normal, bounds.Center()) + glm::dot(glm::abs(normal), bounds.Size()) * 0.5f + plane.w;
}

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// May be true of a box just outside; never of one that is not finite.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> planes;
};

/// A camera as it stands while it draws.
struct Viewpoint {
    explicit Viewpoint(const Camera& camera);

    float DistanceTo(Vector3 point) const { return glm::dot(point - position, forward); }
    /// The way that the camera looks at the point; of any length.
    Vector3 SightTo(Vector3 point) const { return orthographic ? forward : point - position; }

    Matrix4 viewProjection;
    Frustum frustum;
    Vector3 position;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
    bool orthographic;
};

}  // namespace Engine
