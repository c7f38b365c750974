/*
 * Checks that a builder joins the Bezier paths found below it into one curve of 3n + 1 points. The
 * paths are collected first and then built, and BuildPath can be repeated after the list or a path
 * has changed.
 */
#include "frame/runner/path_builder.h"

#include "support/engine_test.h"

namespace Orvane::RunnerTemplate {
namespace {

using PathBuilderTest = EngineTest;

TEST_F(PathBuilderTest, JoinsLocalAndWorldPathsIntoOneRegularCurve) {
    WriteData("templates/piece.json",
              R"({ "name": "Piece", "components": [{ "type": "BezierPath", "m_UseWorldSpace": false,
        "m_BezierCurve": { "m_Points": [[0, 0, 0], [0, 0, 1], [0, 0, 2], [0, 0, 3]] } }] })");
    // The quarter turn about y maps the pieces' local z onto world x, so the three paths span 0 to
    // 3, 3 to 6 and 8 to 11. "Bare" has no path and must be skipped, while "Nested" holds its path
    // one level deeper.
    const auto object = Spawn(R"({ "name": "Builder", "rotation": [0, 90, 0],
      "components": [{ "type": "BezierPath" }, { "type": "PathBuilder" }],
      "children": [
        { "name": "Touching", "template": "piece" },
        { "name": "Bare" },
        { "name": "Nested", "children": [{ "template": "piece", "position": [0, 0, 3] }] },
        { "name": "Apart", "components": [{ "type": "BezierPath",
          "m_BezierCurve": { "m_Points": [[8, 0, 0], [9, 0, 0], [10, 0, 0], [11, 0, 0]] } }] } ] })");
    const auto builder = object->GetComponent<PathBuilder>();
    const auto built = object->GetComponent<BezierCurve::BezierPath>();
    builder->GetEveryChildrenPaths();

    for (const bool inWorldSpace : {true, false}) {
        built->SetUseWorldSpace(inWorldSpace);
        builder->BuildPath();
        // Three paths of 4 points share 2 joints: 12 - 2 = 10. The ends at 6 and 8 meet halfway at
        // 7, and their handles shift along with them, 5 to 6 and 9 to 8. World positions are the
        // same in either space.
        const float expected[] = {0, 1, 2, 3, 4, 6, 7, 8, 10, 11};
        ASSERT_EQ(built->Curve().NumPoints(), std::ssize(expected));
        for (int i = 0; i < std::ssize(expected); ++i)
            EXPECT_THAT(built->GetPointPosition(i), IsNear(Vector3(expected[i], 0, 0), 0.001f)) << i;
    }

    // Closing the first path adds one segment, so three more points: 10 + 3 = 13.
    builder->m_Paths[0]->Curve().SetIsClosed(true);
    builder->BuildPath();
    EXPECT_EQ(built->Curve().NumPoints(), 13);
    builder->m_Paths.clear();
    // An empty list clears the curve built before.
    builder->BuildPath();
    EXPECT_EQ(built->Curve().NumPoints(), 0);
}

}  // namespace
}  // namespace Orvane::RunnerTemplate
