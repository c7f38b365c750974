#pragma once

#include "math/bezier/bezier_curve.h"
#include "math/bezier/bezier_renderer.h"

namespace Orvane::BezierCurve {

/// A curve in the scene. Its own operations speak in world space, whichever space the curve is stored in.
class BezierPath : public Component {
public:
    static constexpr float SEGMENT_DEFAULT_RESOLUTION = BezierCurve::SEGMENT_DEFAULT_RESOLUTION;

    static void Reflect(Type<BezierPath>& type);

    bool DisplayControlPoints() const { return m_DisplayControlPoints; }
    void SetDisplayControlPoints(bool display) { m_DisplayControlPoints = display; }
    /// Whether the curve holds world positions rather than the object's local ones.
    bool UseWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool use) { m_UseWorldSpace = use; }
    BezierCurve& Curve() { return m_BezierCurve; }
    BezierRenderer& Renderer() { return m_BezierRenderer; }

    void CreatePath() { m_BezierCurve = {}; }
    void CreateRenderer() { m_BezierRenderer = BezierRenderer(*this); }
    void Reset();

    Vector3 GetPointPosition(int index) const;
    BezierCurve::Segment GetPointsInSegment(int index) const;
    std::vector<Vector3> CalculateEvenlySpacedPoints(float spacing,
                                                     float resolution = SEGMENT_DEFAULT_RESOLUTION) const;
    std::vector<Vector3> CalculateEvenlySpacedPointsInSegment(int segmentIndex) const;
    void SplitSegment(Vector3 anchorPosition, int segmentIndex);

private:
    Vector3 ToWorld(Vector3 point) const;
    template <class Points>
    Points AllToWorld(Points points) const;

    bool m_DisplayControlPoints = true;
    bool m_UseWorldSpace = true;
    BezierCurve m_BezierCurve;
    BezierRenderer m_BezierRenderer{*this};
};

}  // namespace Orvane::BezierCurve
