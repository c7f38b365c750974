/*
 * Checks the editing and sampling of a chain of cubic Bezier segments, and a scene component that
 * draws such a curve. The points lie in one list in which every third one, from index 0, is an
 * anchor and the two between are controls. Closing the curve adds two more controls that lead from
 * the last anchor back to the first. Most tests start from a straight line, where each expected
 * position can be worked out along x.
 */
#include "engine/render/line_renderer.h"
#include "engine/scene/instantiate.h"
#include "math/bezier/bezier_path.h"
#include "support/engine_test.h"

namespace Orvane::BezierCurve {
namespace {

using Points = std::vector<Vector3>;
using BezierTest = EngineTest;

/// Two segments along the x axis, with anchors at 0, 3 and 6.
BezierCurve Straight() {
    BezierCurve curve;
    // A new curve already holds one segment of four points, which must go first.
    curve.Points().clear();
    for (int x = 0; x <= 6; ++x) curve.Points().emplace_back(x, 0, 0);
    return curve;
}

TEST_F(BezierTest, ClosesWithMirroredControls) {
    BezierCurve curve;
    curve.SetIsClosed(true);
    // Closing twice must not add controls twice: four points become six, not eight.
    curve.SetIsClosed(true);
    ASSERT_EQ(curve.NumPoints(), 6);
    // Each new control mirrors the one on the other side of its anchor. The default curve has
    // (0.5, -0.5) before its anchor (1, 0), which gives (1.5, 0.5).
    EXPECT_THAT(curve.GetPointsInSegment(1),
                testing::ElementsAre(Vector3(1, 0, 0), Vector3(1.5f, 0.5f, 0), Vector3(-1.5f, -0.5f, 0),
                                     Vector3(-1, 0, 0)));
    EXPECT_THROW(curve.AddAnchorPoint({}), std::logic_error);
    curve.SetIsClosed(false);
    EXPECT_EQ(curve.Points(), BezierCurve().Points());
}

TEST_F(BezierTest, AddsSplitsAndDeletesAnchors) {
    BezierCurve curve = Straight();
    curve.AddAnchorPoint({11, 0, 0});
    // Control 7 mirrors control 5 about the anchor at 6, and control 8 lies halfway from there to
    // the new anchor: (7 + 11) / 2 = 9.
    EXPECT_EQ(curve[7], Vector3(7, 0, 0));
    EXPECT_EQ(curve[8], Vector3(9, 0, 0));
    curve.DeleteAnchorPoint(9);
    EXPECT_EQ(curve.Points(), Straight().Points());

    curve.SplitSegment({4, 0, 0}, 1);
    // The new anchor at 4 stands between those at 3 and 6, and its controls reach halfway to each
    // of them, to 3.5 and 5.
    EXPECT_EQ(curve[5], Vector3(3.5f, 0, 0));
    EXPECT_EQ(curve[7], Vector3(5, 0, 0));
    curve.DeleteAnchorPoint(6);
    EXPECT_EQ(curve.Points(), Straight().Points());

    curve.SetIsClosed(true);
    // Closing had added controls at 7 and -1. The last one led to the deleted anchor, so it takes
    // over the place of the control at 2 that led to the next anchor.
    curve.DeleteAnchorPoint(0);
    curve.DeleteAnchorPoint(0);  // Refused: two segments are left.
    EXPECT_EQ(curve.Points(), (Points{{3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {2, 0, 0}}));
}

TEST_F(BezierTest, MovingAPointTakesItsControlsAlong) {
    BezierCurve curve = Straight();
    curve.MovePoint(3, {3, 1, 0});
    EXPECT_EQ(curve[2], Vector3(2, 1, 0));
    EXPECT_EQ(curve[4], Vector3(4, 1, 0));
    curve.MovePoint(2, {3, 6, 0});
    // The opposite control turns to stay in line with the anchor at (3, 1) but keeps its own
    // distance of 1, however far the other was pulled.
    EXPECT_EQ(curve[4], Vector3(3, 0, 0));

    curve.SetIsClosed(true);
    // On a closed curve the last control belongs to anchor 0, so its partner is found across the
    // end of the list, at index 1.
    curve.MovePoint(8, {0, 0, 4});
    EXPECT_EQ(curve[1], Vector3(0, 0, -1));
}

TEST_F(BezierTest, AutomaticControlsFollowTheAnchors) {
    BezierCurve curve = Straight();
    curve.SetAutoSetControlPoints(true);
    // The control before the middle anchor lies at 3 - 3 / 2 = 1.5. The first control goes halfway
    // between anchor 0 and that one.
    EXPECT_EQ(curve[1], Vector3(0.75f, 0, 0));
    // Moving a control has no effect while the controls are set automatically.
    curve.MovePoint(1, {9, 9, 9});
    EXPECT_EQ(curve[1], Vector3(0.75f, 0, 0));
    // Both neighbors are now 5 away and the direction between them is level, so the controls lie
    // 2.5 to each side, at 0.5 and 5.5.
    curve.MovePoint(3, {3, 4, 0});
    EXPECT_EQ(
        curve.Points(),
        (Points{{0, 0, 0}, {0.25f, 2, 0}, {0.5f, 4, 0}, {3, 4, 0}, {5.5f, 4, 0}, {5.75f, 2, 0}, {6, 0, 0}}));
}

TEST_F(BezierTest, SamplesEvenlyAcrossSegments) {
    const Points points = Straight().CalculateEvenlySpacedPoints(0.7f);
    // The steps carry over the anchor at 3, from 2.8 to 3.5. The last point is at 5.6, as the
    // remaining 0.4 is too short for another step.
    ASSERT_EQ(points.size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_THAT(points[i], IsNear(Vector3(0.7f * i, 0, 0), 1e-4f));

    BezierCurve curve;
    EXPECT_EQ(curve.CalculateEvenlySpacedPointsInSegment(0), curve.CalculateEvenlySpacedPoints(0.1f));
    curve.Points().assign(4, Vector3(2));
    EXPECT_EQ(curve.CalculateEvenlySpacedPoints(0.1f), Points{Vector3(2)});
}

TEST_F(BezierTest, RejectsBadIndicesAndEndlessWalks) {
    BezierCurve curve = Straight();
    // A spacing of 1e-12 is positive but would ask for trillions of points, and NaN fails every
    // comparison, so a plain test for zero or less would let both through.
    for (const float spacing : {0.0f, -1.0f, 1e-12f, NAN}) {
        EXPECT_THROW(curve.CalculateEvenlySpacedPoints(spacing), std::invalid_argument) << spacing;
    }
    EXPECT_THROW(curve.CalculateEvenlySpacedPoints(1, 0), std::invalid_argument);
    EXPECT_THROW(curve.MovePoint(7, {}), std::out_of_range);
    EXPECT_THROW(curve.GetPointsInSegment(2), std::out_of_range);
    EXPECT_THROW(curve.SplitSegment({}, -1), std::out_of_range);
    EXPECT_THROW(curve.DeleteAnchorPoint(9), std::out_of_range);
    curve.Points().clear();
    EXPECT_THROW(curve.AddAnchorPoint({}), std::out_of_range);
    EXPECT_THROW(curve.SetIsClosed(true), std::out_of_range);
}

TEST_F(BezierTest, ALocalPathWorksAndDrawsInWorldSpace) {
    const Ref<SceneObject> original = Spawn(R"({ "components": [
        { "type": "LineRenderer" },
        { "type": "BezierPath", "m_UseWorldSpace": false,
          "m_BezierCurve": { "m_Points": [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]] },
          "m_BezierRenderer": { "m_RendererPointDistance": 2 } } ] })");
    const Ref<BezierPath> path = Instantiate(original, {0, 5, 0}, Quaternion())->GetComponent<BezierPath>();

    path->Renderer().SetShowRenderer(true);
    path->Renderer().UpdatePoints();
    RunFrames();
    const auto lines = path->GetObject().GetComponents<LineRenderer>();
    // The clone draws with the LineRenderer it already has and gets no second one.
    ASSERT_EQ(lines.size(), 1u);
    // The spacing of 2 does not divide the length of 3, yet the drawn line still includes the end
    // point.
    EXPECT_THAT(lines[0]->positions,
                testing::ElementsAre(Vector3(0, 5, 0), IsNear(Vector3(2, 5, 0), 1e-4f), Vector3(3, 5, 0)));

    // The path takes and returns world positions, while the curve keeps them relative to the
    // object: 7 - 5 = 2.
    path->SplitSegment({1, 7, 0}, 0);
    EXPECT_EQ(path->Curve()[3], Vector3(1, 2, 0));
    EXPECT_EQ(path->GetPointsInSegment(1)[0], Vector3(1, 7, 0));
}

}  // namespace
}  // namespace Orvane::BezierCurve
