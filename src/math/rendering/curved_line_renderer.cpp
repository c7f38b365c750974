/*
 * Feeds a line renderer with the positions of marker objects. Each `LateUpdate` collects the
 * markers afresh, then compares their positions with those last drawn and passes them on, smoothed
 * or as they are, only when they differ. The old positions are kept unsmoothed, so that like is
 * compared with like.
 */
#include "math/rendering/curved_line_renderer.h"

#include "engine/render/line_renderer.h"
#include "foundation/debug.h"
#include "math/rendering/line_smoother.h"

namespace Orvane::Rendering {

void CurvedLinePoint::Reflect(Type<CurvedLinePoint>& type) {
    type.Field("showGizmo", &CurvedLinePoint::showGizmo);
    type.Field("gizmoSize", &CurvedLinePoint::gizmoSize);
    type.Field("gizmoColor", &CurvedLinePoint::gizmoColor);
}

void CurvedLineRenderer::Reflect(Type<CurvedLineRenderer>& type) {
    type.Field("lineSegmentSize", &CurvedLineRenderer::lineSegmentSize);
    type.Field("isNeedToSmooth", &CurvedLineRenderer::isNeedToSmooth);
    type.Field("transformsForPoints", &CurvedLineRenderer::transformsForPoints);
    type.Field("pointTag", &CurvedLineRenderer::pointTag);
    type.Field("showGizmos", &CurvedLineRenderer::showGizmos);
    type.Field("gizmoSize", &CurvedLineRenderer::gizmoSize);
    type.Field("gizmoColor", &CurvedLineRenderer::gizmoColor);
    type.State("linePoints", &CurvedLineRenderer::linePoints);
    type.State("linePositions", &CurvedLineRenderer::linePositions);
}

void CurvedLineRenderer::LateUpdate() {
    GetPoints();
    SetPointsToLine();
}

void CurvedLineRenderer::GetPoints() {
    linePoints.clear();
    linePositions.clear();
    // A list that holds only null roots is not empty, so it yields no points instead of falling
    // back to this object. A marker below two of the roots is added once for each.
    if (transformsForPoints.empty()) AddPointsBelow(GetTransform());
    for (const Ref<Transform>& root : transformsForPoints) {
        if (root) AddPointsBelow(*root);
    }
}

void CurvedLineRenderer::AddPointsBelow(const Transform& root) {
    for (const Ref<CurvedLinePoint>& point : root.GetComponentsInChildren<CurvedLinePoint>()) {
        const std::string& tag = point->GetObject().tag;
        if (pointTag.empty() || tag == pointTag || tag.empty() || tag == UNTAGGED) {
            linePoints.push_back(point);
            linePositions.push_back(point->GetTransform().Position());
        }
    }
}

void CurvedLineRenderer::SetPointsToLine() {
    // Both lists start out empty, so without markers the line renderer keeps the positions it
    // already has.
    if (linePositions == linePositionsOld) return;
    // `isNeedToSmooth` is tested first, so a bad segment size gives no warning while smoothing is
    // off. `CanSmooth` must come before `SmoothLine`, which throws for such a size.
    GetComponent<LineRenderer>()->positions = isNeedToSmooth && CanSmooth()
                                                  ? LineSmoother::SmoothLine(linePositions, lineSegmentSize)
                                                  : linePositions;
    linePositionsOld = linePositions;
}

bool CurvedLineRenderer::CanSmooth() {
    if (lineSegmentSize > 0.0f) {
        // Clearing the flag lets a later bad size warn again.
        m_WarnedOfSegmentSize = false;
        return true;
    }
    if (!m_WarnedOfSegmentSize) {
        Debug::LogWarningFormat(
            this, "A line segment size of {0} is not above 0: the line is drawn unsmoothed", lineSegmentSize);
    }
    m_WarnedOfSegmentSize = true;
    return false;
}

}  // namespace Orvane::Rendering
