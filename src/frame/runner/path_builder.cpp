#include "frame/runner/path_builder.h"

namespace Orvane::RunnerTemplate {
namespace {

using BezierCurve::BezierPath;

/// In the world, from its first anchor to its last; a closed path comes round to its first again.
std::vector<Vector3> OpenPoints(BezierPath& path) {
    std::vector<Vector3> points;
    for (int i = 0; i < path.Curve().NumSegments(); ++i) {
        const auto segment = path.GetPointsInSegment(i);
        points.insert(points.end(), segment.begin() + (i == 0 ? 0 : 1), segment.end());
    }
    return points;
}

/// Each control moves with its anchor, so that both paths keep their direction at the joint.
void Append(std::vector<Vector3>& joined, std::vector<Vector3> next) {
    if (next.empty()) return;
    if (!joined.empty()) {
        const Vector3 halfGap = (next.front() - joined.back()) * 0.5f;
        joined.pop_back();
        joined.back() += halfGap;
        next[0] -= halfGap;
        next[1] -= halfGap;
    }
    joined.insert(joined.end(), next.begin(), next.end());
}

}  // namespace

void PathBuilder::Reflect(Type<PathBuilder>& type) {
    type.Field("m_Paths", &PathBuilder::m_Paths);
    type.Field("m_BuiltPath", &PathBuilder::m_BuiltPath);
    type.Method("GetEveryChildrenPaths", &PathBuilder::GetEveryChildrenPaths);
    type.Method("BuildPath", &PathBuilder::BuildPath);
}

void PathBuilder::GetEveryChildrenPaths() {
    m_Paths.clear();
    for (const Transform* child : GetTransform().Children()) {
        if (const Ref<BezierPath> path = child->GetComponentInChildren<BezierPath>()) m_Paths.push_back(path);
    }
}

void PathBuilder::BuildPath() {
    std::vector<Vector3> joined;
    for (const Ref<BezierPath>& path : m_Paths) Append(joined, OpenPoints(*path));

    BezierPath& built = *(m_BuiltPath ? m_BuiltPath : GetComponent<BezierPath>());
    if (!built.UseWorldSpace()) {
        for (Vector3& point : joined) point = built.GetTransform().InverseTransformPoint(point);
    }
    built.CreatePath();
    built.Curve().Points() = std::move(joined);
}

}  // namespace Orvane::RunnerTemplate
