/*
 * Pins down the conventions of the rotation helpers and the edge cases of rounding and random
 * ranges. Rotations are compared with a tolerance, or by what they do to an axis, because
 * different angles can describe one rotation. Integer results are compared exactly.
 */
#include <climits>
#include <set>

#include "engine/core/random.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

TEST(RotationTest, IsLeftHandedAndAppliesZThenXThenY) {
    EXPECT_THAT(Euler({0, 90, 0}) * Axis::FORWARD, IsNear(Axis::RIGHT, 1e-5f));
    EXPECT_THAT(Euler({90, 0, 0}) * Axis::FORWARD, IsNear(-Axis::UP, 1e-5f));
    // Z takes right to up, X takes up to forward, and Y takes forward back to right. Another order
    // would end elsewhere.
    EXPECT_THAT(Euler({90, 90, 90}) * Axis::RIGHT, IsNear(Axis::RIGHT, 1e-5f));
}

TEST(RotationTest, EulerAnglesGiveTheSameRotationBack) {
    EXPECT_THAT(EulerAngles(Euler({25, -110, 0})), IsNear(Vector3(25, 250, 0), 1e-2f));
    // At a pitch of 90 or -90 the angles are not unique, so the rotations are compared instead.
    // The absolute value is needed because q and -q are the same rotation.
    for (const Vector3& angles : {Vector3(10, 200, 340), Vector3(90, 30, 20), Vector3(-90, 30, 20)}) {
        EXPECT_NEAR(std::abs(glm::dot(Euler(EulerAngles(Euler(angles))), Euler(angles))), 1.0f, 1e-5f);
    }
}

TEST(RotationTest, LooksAlongAnyDirection) {
    for (const Vector3& direction : {Vector3(1, 2, -3), Axis::UP, -Axis::UP, -Axis::FORWARD}) {
        EXPECT_THAT(LookRotation(direction) * Axis::FORWARD, IsNear(Normalized(direction), 1e-5f));
    }
    EXPECT_THAT(LookRotation(Axis::RIGHT, Axis::RIGHT) * Axis::FORWARD, IsNear(Axis::RIGHT, 1e-5f));
    EXPECT_EQ(LookRotation({}), Quaternion());
}

TEST(ScalarTest, ConversionsToIntAreDefinedForEveryValue) {
    // Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(FloorToInt(-1e30), INT_MIN);
    EXPECT_EQ(TruncateToInt(INFINITY), INT_MAX);
    EXPECT_EQ(CeilToInt(NAN), 0);
}

TEST(RandomTest, IntRangesAreHalfOpenAndNeverOverflow) {
    Random::Generator random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(random.Range(5, 5), 5);
    // The width of this range does not fit into an int.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace Engine
