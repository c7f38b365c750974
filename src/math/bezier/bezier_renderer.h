#pragma once

#include "foundation/orvane.h"

namespace Engine {
class LineRenderer;
}

namespace Orvane::BezierCurve {

class BezierPath;

/// Draws a path with a line renderer. It does not follow the path by itself: call the updates after an edit.
class BezierRenderer {
public:
    static constexpr float DEFAULT_RENDERER_WIDTH = 0.2f;
    // The range to offer where the point distance is edited.
    static constexpr float MIN_RENDERER_POINT_DISTANCE = 0.05f;
    static constexpr float MAX_RENDERER_POINT_DISTANCE = 5.0f;

    static void Reflect(Type<BezierRenderer>& type);

    explicit BezierRenderer(BezierPath& path);

    const Ref<BezierPath>& GetPath() const { return m_BezierPath; }
    bool ShowRenderer() const { return m_ShowRenderer; }
    void SetShowRenderer(bool show);
    float RendererPointDistance() const { return m_RendererPointDistance; }
    void SetRendererPointDistance(float distance) { m_RendererPointDistance = distance; }

    /// Hides and destroys the line renderers of the path's object, and adds a new one if it is to show.
    void UpdateRenderer();
    void UpdatePoints();

private:
    bool m_ShowRenderer = false;
    float m_RendererPointDistance = 1.0f;
    Ref<LineRenderer> m_LineRenderer;
    Ref<BezierPath> m_BezierPath;
};

}  // namespace Orvane::BezierCurve
