/*
 * Shows a path through a line renderer on the path's object. UpdateRenderer replaces that
 * component and UpdatePoints fills it, so a newly shown line needs UpdatePoints after
 * UpdateRenderer.
 */
#include "math/bezier/bezier_renderer.h"

#include "engine/render/line_renderer.h"
#include "math/bezier/bezier_path.h"

namespace Orvane::BezierCurve {

void BezierRenderer::Reflect(Type<BezierRenderer>& type) {
    type.Field("m_ShowRenderer", &BezierRenderer::m_ShowRenderer);
    type.Field("m_RendererPointDistance", &BezierRenderer::m_RendererPointDistance);
    type.Field("m_LineRenderer", &BezierRenderer::m_LineRenderer);
}

BezierRenderer::BezierRenderer(BezierPath& path) : m_BezierPath(path) {}

void BezierRenderer::SetShowRenderer(bool show) {
    m_ShowRenderer = show;
    UpdateRenderer();
}

void BezierRenderer::UpdateRenderer() {
    SceneObject& object = m_BezierPath->GetObject();
    // Searching the object also finds lines that m_LineRenderer does not refer to, such as one
    // added before the path's Reset replaced this renderer.
    for (const Ref<LineRenderer>& line : object.GetComponents<LineRenderer>()) {
        line->SetEnabled(false);
        line->Destroy();
    }
    m_LineRenderer = nullptr;
    if (!m_ShowRenderer) return;

    m_LineRenderer = object.AddComponent<LineRenderer>();
    m_LineRenderer->width = DEFAULT_RENDERER_WIDTH;
}

void BezierRenderer::UpdatePoints() {
    std::vector<Vector3> points = m_BezierPath->CalculateEvenlySpacedPoints(m_RendererPointDistance);
    if (!m_LineRenderer) return;

    const BezierCurve& curve = m_BezierPath->Curve();
    // The end is added explicitly: a closed curve returns to point 0, an open one of 7 points
    // stops at index 6.
    points.push_back(m_BezierPath->GetPointPosition(curve.IsClosed() ? 0 : curve.NumPoints() - 1));
    m_LineRenderer->positions = std::move(points);
}

}  // namespace Orvane::BezierCurve
