/*
 * Keeps callers in world space whichever space the curve is stored in. Queries run on the stored
 * curve and their results pass through ToWorld, while SplitSegment converts its input the other
 * way before it edits the curve.
 */
#include "math/bezier/bezier_path.h"

namespace Orvane::BezierCurve {

void BezierPath::Reflect(Type<BezierPath>& type) {
    type.Field("m_DisplayControlPoints", &BezierPath::m_DisplayControlPoints);
    type.Field("m_UseWorldSpace", &BezierPath::m_UseWorldSpace);
    type.Field("m_BezierCurve", &BezierPath::m_BezierCurve);
    type.Field("m_BezierRenderer", &BezierPath::m_BezierRenderer);
}

Vector3 BezierPath::ToWorld(Vector3 point) const {
    return m_UseWorldSpace ? point : GetTransform().TransformPoint(point);
}

// Works on its own copy of the points, so the stored curve is left as it is.
template <class Points>
Points BezierPath::AllToWorld(Points points) const {
    for (Vector3& point : points) point = ToWorld(point);
    return points;
}

// The new renderer starts from its defaults, so it is hidden and has a point distance of 1 again.
void BezierPath::Reset() {
    CreatePath();
    CreateRenderer();
}

Vector3 BezierPath::GetPointPosition(int index) const {
    return ToWorld(m_BezierCurve[index]);
}

BezierCurve::Segment BezierPath::GetPointsInSegment(int index) const {
    return AllToWorld(m_BezierCurve.GetPointsInSegment(index));
}

// The spacing is applied in the curve's own space, before the points are converted.
std::vector<Vector3> BezierPath::CalculateEvenlySpacedPoints(float spacing, float resolution) const {
    return AllToWorld(m_BezierCurve.CalculateEvenlySpacedPoints(spacing, resolution));
}

std::vector<Vector3> BezierPath::CalculateEvenlySpacedPointsInSegment(int segmentIndex) const {
    return AllToWorld(m_BezierCurve.CalculateEvenlySpacedPointsInSegment(segmentIndex));
}

void BezierPath::SplitSegment(Vector3 anchorPosition, int segmentIndex) {
    // The inverse of ToWorld: a curve in local space needs the anchor in local space too.
    if (!m_UseWorldSpace) anchorPosition = GetTransform().InverseTransformPoint(anchorPosition);
    m_BezierCurve.SplitSegment(anchorPosition, segmentIndex);
}

}  // namespace Orvane::BezierCurve
