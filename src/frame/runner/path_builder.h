#pragma once

#include "math/bezier/bezier_path.h"

namespace Orvane::RunnerTemplate {

/// A level designer's tool: joins the paths of several pieces of track into one for the runner.
class PathBuilder : public Component {
public:
    static void Reflect(Type<PathBuilder>& type);

    /// Takes the first path on or below each child, in order.
    void GetEveryChildrenPaths();
    /// Where one path ends and the next begins, their two anchors become one, halfway between them.
    void BuildPath();

    std::vector<Ref<BezierCurve::BezierPath>> m_Paths;
    Ref<BezierCurve::BezierPath> m_BuiltPath;  ///< None for the path beside the builder.
};

}  // namespace Orvane::RunnerTemplate
