/*
 * Captures a camera's matrix, position and axes for drawing, and tests boxes against what it sees.
 * Viewpoint builds its Frustum from `viewProjection`, so that member has to stay declared before
 * `frustum`. TransformBounds brings a mesh's box into the world, where the planes lie.
 */
#include "engine/render/drawing/viewpoint.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace Engine {

Bounds TransformBounds(const Bounds& bounds, const Matrix4& matrix) {
    const Vector3 center = matrix * Vector4(bounds.Center(), 1.0f);
    const Vector3 half = bounds.Size() * 0.5f;
    // Half sizes (1, 2, 3) turned a quarter round z reach (2, 1, 3). The absolute values keep
    // opposite signs from cancelling out.
    const Vector3 reach =
        glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

Frustum::Frustum(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // In clip space a point is inside when -w <= x <= w, so neither w + x nor w - x may be
        // negative. The planes stay unnormalised, as Touches needs only the sign.
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::ranges::all_of(planes,
                               [&](const Vector4& plane) { return ReachBeyond(plane, bounds) >= 0.0f; });
}

Viewpoint::Viewpoint(const Camera& camera)
    : viewProjection(camera.ProjectionMatrix() * camera.ViewMatrix()),
      frustum(viewProjection),
      position(camera.GetTransform().Position()),
      right(camera.GetTransform().Right()),
      up(camera.GetTransform().Up()),
      forward(camera.GetTransform().Forward()),
      orthographic(camera.orthographic) {}

}  // namespace Engine
