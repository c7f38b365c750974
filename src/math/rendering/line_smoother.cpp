/*
 * Smooths a line by treating x, y and z as three separate animation curves over the point index.
 * The input points are kept exactly, and the curves are only sampled between them.
 */
#include "math/rendering/line_smoother.h"

#include <stdexcept>

#include "engine/animation/animation_curve.h"

namespace Orvane::Rendering {
namespace {

/// One coordinate of the points, over their index.
AnimationCurve CurveAlong(int axis, std::span<const Vector3> points) {
    std::vector<Keyframe> keys;
    // The size before the push is the point's index, so the keys lie at 0, 1, 2 and so on.
    for (const Vector3& point : points) keys.push_back({static_cast<float>(keys.size()), point[axis]});
    AnimationCurve curve(std::move(keys));
    curve.SmoothTangents();
    return curve;
}

}  // namespace

std::vector<Vector3> LineSmoother::SmoothLine(std::span<const Vector3> inputPoints, float segmentSize) {
    // Written as a negation so that NaN is refused too.
    if (!(segmentSize > 0.0f)) throw std::invalid_argument("A line's segment size must be above 0");
    const AnimationCurve curveX = CurveAlong(0, inputPoints);
    const AnimationCurve curveY = CurveAlong(1, inputPoints);
    const AnimationCurve curveZ = CurveAlong(2, inputPoints);

    std::vector<Vector3> smoothed;
    for (std::size_t i = 0; i < inputPoints.size(); ++i) {
        smoothed.push_back(inputPoints[i]);
        if (i + 1 == inputPoints.size()) break;

        // For points 1 apart and a size of 0.3, 3.33 becomes 3 segments, which adds points at a
        // third and two thirds. Below 2 segments nothing is added, so 0 never divides.
        const int segments = TruncateToInt(glm::distance(inputPoints[i], inputPoints[i + 1]) / segmentSize);
        for (int k = 1; k < segments; ++k) {
            const float t = static_cast<float>(i) + static_cast<float>(k) / static_cast<float>(segments);
            smoothed.emplace_back(curveX.Evaluate(t), curveY.Evaluate(t), curveZ.Evaluate(t));
        }
    }
    return smoothed;
}

}  // namespace Orvane::Rendering
