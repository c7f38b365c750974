#pragma once

#include <array>
#include <vector>

#include "foundation/orvane.h"

namespace Orvane::BezierCurve {

/// A chain of cubic segments. Its points run anchor, control, control, anchor...; on a closed curve the last
/// two are the controls of the segment that leads back to point 0. A bad index throws `std::out_of_range`.
class BezierCurve {
public:
    using Segment = std::array<Vector3, 4>;

    static constexpr int POINT_BUFFER_PADDING = 3;  ///< From one anchor's index to the next.
    static constexpr float SEGMENT_DEFAULT_SPACING = 0.1f;
    static constexpr float SEGMENT_DEFAULT_RESOLUTION = 10.0f;

    static void Reflect(Type<BezierCurve>& type);

    int NumPoints() const { return static_cast<int>(m_Points.size()); }
    int NumSegments() const { return NumPoints() / POINT_BUFFER_PADDING; }
    int LoopIndex(int i) const;

    // These reach the points directly: no control follows.
    std::vector<Vector3>& Points() { return m_Points; }
    Vector3& operator[](int i) { return m_Points.at(i); }
    const Vector3& operator[](int i) const { return m_Points.at(i); }

    bool IsClosed() const { return m_IsClosed; }
    void SetIsClosed(bool closed);
    /// Whether the controls follow the anchors, so that they cannot be moved by hand.
    bool AutoSetControlPoints() const { return m_AutoSetControlPoints; }
    void SetAutoSetControlPoints(bool automatic);

    /// Extends the curve at its end. Throws `std::logic_error` on a closed curve, which has none.
    void AddAnchorPoint(Vector3 anchorPosition);
    void SplitSegment(Vector3 anchorPosition, int segmentIndex);
    /// Does nothing when that would leave an open curve no segment, or a closed one fewer than two.
    void DeleteAnchorPoint(int anchorIndex);
    /// An anchor drags its controls along; a control swings the opposite one about their anchor.
    void MovePoint(int i, Vector3 position);

    Segment GetPointsInSegment(int i) const;
    /// Points `spacing` apart from the first anchor on; the last anchor is not added. `resolution` is the
    /// number of steps walked per unit of length. Throws `std::invalid_argument` unless both are above 0.
    std::vector<Vector3> CalculateEvenlySpacedPoints(float spacing,
                                                     float resolution = SEGMENT_DEFAULT_RESOLUTION) const;
    std::vector<Vector3> CalculateEvenlySpacedPointsInSegment(int segmentIndex) const;

private:
    /// The point at a wrapped index, or null past the ends of an open curve.
    Vector3* Find(int i);
    /// The mirror image of a control about its anchor.
    Vector3 Mirror(int control, int anchor) const { return 2.0f * (*this)[anchor] - (*this)[control]; }
    void RequireSegment(int segmentIndex) const;

    void AutoSetAnchorControls(int anchorIndex);
    void AutoSetAffectedControls(int anchorIndex);
    void AutoSetEndControls();

    std::vector<Vector3> m_Points{{-1, 0, 0}, {-0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {1, 0, 0}};
    bool m_IsClosed = false;
    bool m_AutoSetControlPoints = false;
};

}  // namespace Orvane::BezierCurve
