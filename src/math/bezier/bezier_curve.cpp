/*
 * Edits a chain of cubic segments held in one list of points, and samples it at even distances. An
 * open curve of n segments has 3n + 1 points and a closed one 3n, so an index divisible by 3 is an
 * anchor, and edits must keep that layout. Find and LoopIndex let the same code run past the ends
 * of a closed curve and stop at those of an open one. In automatic mode, adding, splitting and
 * moving recompute controls from the anchors, with the end controls last because they depend on
 * their neighbours.
 */
#include "math/bezier/bezier_curve.h"

#include <fmt/format.h>

#include <stdexcept>

#include "math/bezier/bezier.h"

namespace Orvane::BezierCurve {
namespace {

constexpr int STRIDE = BezierCurve::POINT_BUFFER_PADDING;

/// Walks along segments in small steps and drops a point whenever it has covered the spacing.
class EvenSampler {
public:
    EvenSampler(Vector3 start, float spacing, float resolution)
        : points{start}, previous(start), spacing(spacing), resolution(resolution) {
        // Written as a negation so that NaN is refused as well.
        if (!(spacing > 0.0f && resolution > 0.0f)) {
            throw std::invalid_argument("The spacing and the resolution of a curve's points must be above 0");
        }
    }

    void Walk(const BezierCurve::Segment& segment) {
        const auto& [a, b, c, d] = segment;
        const float net = glm::distance(a, b) + glm::distance(b, c) + glm::distance(c, d);
        // The chord plus half the control polygon estimates the arc length; it decides just the
        // number of steps. A straight segment of length 3 with controls in order on it gives 4.5,
        // so 45 steps at resolution 10.
        const float length = glm::distance(a, d) + net / 2.0f;
        if (length * resolution > MAX_STEPS || length / spacing > MAX_STEPS) {
            throw std::invalid_argument("The curve is too long to be sampled so finely");
        }

        const float step = 1.0f / std::ceil(length * resolution);
        // Testing t before the step makes the last one reach or pass 1, where clamping yields the
        // end point. If the points coincide, the step is infinite and the loop runs once.
        for (float t = 0.0f; t <= 1.0f;) {
            t += step;
            StepTo(Bezier::EvaluateCubic(a, b, c, d, t));
        }
    }

    std::vector<Vector3> points;

private:
    /// Any finer, and adding one step to a float would no longer move it.
    static constexpr float MAX_STEPS = 0x1p23f;

    void StepTo(Vector3 position) {
        covered += glm::distance(previous, position);
        // One step may drop several points, each placed back from the position by what is left
        // over. With spacing 0.1, a step from 0 to 0.25 drops 0.1 and 0.2 and carries 0.05 on.
        while (covered >= spacing) {
            covered -= spacing;
            previous = points.emplace_back(position + Normalized(previous - position) * covered);
        }
        previous = position;
    }

    Vector3 previous;
    float spacing;
    float resolution;
    // Distance walked since the last dropped point. It survives from one segment to the next, so
    // the spacing runs on across anchors.
    float covered = 0.0f;
};

}  // namespace

void BezierCurve::Reflect(Type<BezierCurve>& type) {
    type.Field("m_Points", &BezierCurve::m_Points);
    type.Field("m_IsClosed", &BezierCurve::m_IsClosed);
    type.Field("m_AutoSetControlPoints", &BezierCurve::m_AutoSetControlPoints);
}

int BezierCurve::LoopIndex(int i) const {
    if (m_Points.empty()) throw std::out_of_range("The curve has no points");
    // The remainder of a negative index is negative, hence the second round: with 6 points, -1
    // becomes 5.
    return (i % NumPoints() + NumPoints()) % NumPoints();
}

void BezierCurve::SetIsClosed(bool closed) {
    if (closed == m_IsClosed) return;
    RequireSegment(0);

    if (closed) {
        const int last = NumPoints() - 1;
        // The new controls continue the curve smoothly through both ends: the first leaves the
        // last anchor, the second arrives at point 0.
        m_Points.insert(m_Points.end(), {Mirror(last - 1, last), Mirror(1, 0)});
    } else {
        m_Points.resize(m_Points.size() - 2);
    }
    // Must be set before the controls are recomputed, since Find wraps around on a closed curve
    // alone.
    m_IsClosed = closed;

    if (!m_AutoSetControlPoints) return;
    if (closed) {
        AutoSetAnchorControls(0);
        AutoSetAnchorControls(NumPoints() - STRIDE);
    }
    AutoSetEndControls();
}

void BezierCurve::SetAutoSetControlPoints(bool automatic) {
    if (automatic && !m_AutoSetControlPoints) {
        for (int anchor = 0; anchor < NumPoints(); anchor += STRIDE) AutoSetAnchorControls(anchor);
        AutoSetEndControls();
    }
    m_AutoSetControlPoints = automatic;
}

void BezierCurve::AddAnchorPoint(Vector3 anchorPosition) {
    if (m_IsClosed) throw std::logic_error("A closed curve has no end to add an anchor to");

    // Mirroring the last control keeps the direction through the old end anchor.
    const Vector3 leaving = Mirror(NumPoints() - 2, NumPoints() - 1);
    m_Points.insert(m_Points.end(), {leaving, (anchorPosition + leaving) / 2.0f, anchorPosition});
    if (m_AutoSetControlPoints) AutoSetAffectedControls(NumPoints() - 1);
}

void BezierCurve::SplitSegment(Vector3 anchorPosition, int segmentIndex) {
    RequireSegment(segmentIndex);

    const int anchor = (segmentIndex + 1) * STRIDE;
    // The three go between the segment's two controls. For segment 0 they land at 2 to 4, with the
    // anchor at 3; the zero vectors are placeholders that either branch below overwrites.
    m_Points.insert(m_Points.begin() + anchor - 1, {Vector3(), anchorPosition, Vector3()});
    if (m_AutoSetControlPoints) {
        AutoSetAffectedControls(anchor);
    } else {
        AutoSetAnchorControls(anchor);
    }
}

void BezierCurve::DeleteAnchorPoint(int anchorIndex) {
    if (NumSegments() < (m_IsClosed ? 3 : 2)) return;
    if (anchorIndex < 0 || anchorIndex >= NumPoints() || anchorIndex % STRIDE != 0) {
        throw std::out_of_range(fmt::format("The curve has no anchor at {}", anchorIndex));
    }

    // The last point is the control arriving at anchor 0. Anchor 3 is about to take that place, so
    // its own arriving control is saved there.
    if (anchorIndex == 0 && m_IsClosed) m_Points.back() = m_Points[2];
    // An inner anchor goes with the control on either side. The clamp shifts the range at an open
    // end: of 7 points, deleting anchor 6 removes 4 to 6.
    const auto first = m_Points.begin() + Clamp(anchorIndex - 1, 0, NumPoints() - STRIDE);
    m_Points.erase(first, first + STRIDE);
}

void BezierCurve::MovePoint(int i, Vector3 position) {
    const Vector3 displacement = position - (*this)[i];
    const bool isAnchor = i % STRIDE == 0;
    if (m_AutoSetControlPoints && !isAnchor) return;
    (*this)[i] = position;

    if (m_AutoSetControlPoints) {
        AutoSetAffectedControls(i);
    } else if (isAnchor) {
        for (Vector3* control : {Find(i + 1), Find(i - 1)}) {
            if (control) *control += displacement;
        }
    } else {
        // Control 2 belongs to anchor 3 and faces control 4; control 1 belongs to anchor 0 and
        // faces -1, which exists on a closed curve only. The opposite control keeps its own
        // distance from the anchor.
        const int towardsAnchor = (i + 1) % STRIDE == 0 ? 1 : -1;
        if (Vector3* opposite = Find(i + 2 * towardsAnchor)) {
            const Vector3 anchor = (*this)[LoopIndex(i + towardsAnchor)];
            *opposite = anchor + Normalized(anchor - position) * glm::distance(anchor, *opposite);
        }
    }
}

BezierCurve::Segment BezierCurve::GetPointsInSegment(int i) const {
    RequireSegment(i);
    const int first = i * STRIDE;
    // The closing segment ends at point 0, which LoopIndex reaches by wrapping.
    return {m_Points[first], m_Points[first + 1], m_Points[first + 2], m_Points[LoopIndex(first + STRIDE)]};
}

std::vector<Vector3> BezierCurve::CalculateEvenlySpacedPoints(float spacing, float resolution) const {
    EvenSampler sampler((*this)[0], spacing, resolution);
    for (int i = 0; i < NumSegments(); ++i) sampler.Walk(GetPointsInSegment(i));
    // A member of a local is not moved implicitly, so the move avoids copying the list.
    return std::move(sampler.points);
}

std::vector<Vector3> BezierCurve::CalculateEvenlySpacedPointsInSegment(int segmentIndex) const {
    const Segment segment = GetPointsInSegment(segmentIndex);
    EvenSampler sampler(segment.front(), SEGMENT_DEFAULT_SPACING, SEGMENT_DEFAULT_RESOLUTION);
    sampler.Walk(segment);
    return std::move(sampler.points);
}

Vector3* BezierCurve::Find(int i) {
    // The pointer goes into the list, so it is valid only until points are inserted or removed.
    return m_IsClosed || (i >= 0 && i < NumPoints()) ? &m_Points[LoopIndex(i)] : nullptr;
}

void BezierCurve::RequireSegment(int segmentIndex) const {
    if (segmentIndex < 0 || segmentIndex >= NumSegments()) {
        throw std::out_of_range(fmt::format("The curve has no segment {}", segmentIndex));
    }
}

void BezierCurve::AutoSetAnchorControls(int anchorIndex) {
    const Vector3 anchor = (*this)[anchorIndex];
    const auto offsetTo = [&](const Vector3* neighbour) {
        return neighbour ? *neighbour - anchor : Vector3();
    };
    const Vector3 toBefore = offsetTo(Find(anchorIndex - STRIDE));
    const Vector3 toAfter = offsetTo(Find(anchorIndex + STRIDE));
    // Runs along the tangent, towards the anchor before. With neighbours at -2 and 4 on a line
    // through 0 it is -1, which puts the controls at -1 and 2, half way to each neighbour.
    const Vector3 direction = Normalized(Normalized(toBefore) - Normalized(toAfter));

    if (Vector3* arriving = Find(anchorIndex - 1))
        *arriving = anchor + direction * glm::length(toBefore) * 0.5f;
    if (Vector3* leaving = Find(anchorIndex + 1)) *leaving = anchor - direction * glm::length(toAfter) * 0.5f;
}

void BezierCurve::AutoSetAffectedControls(int anchorIndex) {
    for (const int anchor : {anchorIndex - STRIDE, anchorIndex}) {
        // The anchor before may wrap to a negative index, which must become a real one before the
        // points are read.
        if (Find(anchor)) AutoSetAnchorControls(LoopIndex(anchor));
    }
    AutoSetEndControls();
}

void BezierCurve::AutoSetEndControls() {
    if (m_IsClosed) return;
    BezierCurve& points = *this;
    const int last = NumPoints() - 1;
    // An end anchor has a neighbour on one side, so its control is set half way to the next
    // control instead.
    points[1] = (points[0] + points[2]) / 2.0f;
    points[last - 1] = (points[last] + points[last - 2]) / 2.0f;
}

}  // namespace Orvane::BezierCurve
