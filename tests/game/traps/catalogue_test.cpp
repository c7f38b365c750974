/*
 * Puts every trap of the catalogue through the same trial: it kills the runners in its zone and no
 * others, looks like new after a restart, and lets the crowd through once spent. SetUp builds a
 * level whose two segments hold the same trap. The first is fired and the second is left alone as
 * a model to compare with. Runners are taken from a standing crowd and put on fixed places around
 * the trap.
 */
#include "../game_test.h"
#include "engine/render/mesh_renderer.h"
#include "game/traps/trap.h"

namespace Tollan {
namespace {

// The parameter range at the end needs this number before any game is open to ask for it. SetUp
// compares it with the library, so a trap added there fails the tests until the count is raised.
constexpr int TRAP_COUNT = 12;
constexpr float TRAP_Z = 5.0f;

/// Places relative to the trap. The crowd spreads 1.25 to each side of the track's middle.
const std::vector<Vector2> INSIDE = {{0, 0},         {0.6f, 1},      {-0.6f, -1},    {1.25f, 1.8f},
                                     {-1.25f, 1.8f}, {1.25f, -1.8f}, {-1.25f, -1.8f}};
// The y of a place runs along the track. Depths between 1.8 and 2.8 belong to neither list, so a
// trap's exact edge may lie anywhere in that gap.
const std::vector<Vector2> OUTSIDE = {{0, -2.8f}, {1.25f, -2.8f}, {-1.25f, 2.8f}, {1.25f, 2.8f}};

/// Runs each of the shipped traps, by its catalogue index, on the first of two segments.
class ShippedTrapTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        OpenGame({.level = 1});
        ASSERT_EQ(std::ssize(Library::instance->traps), TRAP_COUNT);
        // Two segments with the same trap, and one runner for each place: 7 inside and 4 outside
        // make 11.
        GameManager::gameData->levels.at(1) = {{GetParam(), GetParam()},
                                               static_cast<int>(INSIDE.size() + OUTSIDE.size())};
        // Goes back through the menu and initialises again, so that the course is built from the
        // level just replaced.
        Game().Menu();
        Game().Initialize();
        RunFrames(2);
    }

    /// Stands a runner on each of the places, taking them from the crowd from that index on.
    std::vector<Ref<RunnerBehaviour>> Stand(const std::vector<Vector2>& places, int first) {
        std::vector<Ref<RunnerBehaviour>> standing;
        for (const Vector2& place : places) {
            standing.push_back(PlaceRunner(first++, TRAP_Z + place.y));
            Transform& pose = standing.back()->GetTransform();
            // PlaceRunner sets only the position along the track, so the sideways offset is added
            // to it here.
            pose.SetPosition(pose.Position() + Axis::RIGHT * place.x);
        }
        return standing;
    }

    /// Where the visible pieces of that segment's trap are, relative to it.
    static std::vector<Vector3> Landmarks(int segment) {
        const Trap& trap = *Traps::instance->list.at(segment);
        std::vector<Vector3> points;
        for (const Ref<MeshRenderer>& piece : trap.GetComponentsInChildren<MeshRenderer>()) {
            // Takes a point off the piece's pivot, so that a piece left turned or scaled is
            // noticed as well as one left out of place. Subtracting the trap's position makes the
            // two segments comparable.
            points.push_back(piece->GetTransform().TransformPoint(Axis::FORWARD + Axis::UP) -
                             trap.GetTransform().Position());
        }
        return points;
    }
};

TEST_P(ShippedTrapTest, KillsInItsZoneAloneAndIsAsNewAfterARestart) {
    for (const char* play : {"first play", "after a restart"}) {
        SCOPED_TRACE(play);
        PlayWithStandingCrowd();
        const auto doomed = Stand(INSIDE, 0);
        // Continues after the runners already used, so indices 0 to 6 stand inside and 7 to 10
        // outside.
        const auto spared = Stand(OUTSIDE, std::ssize(INSIDE));
        RunSeconds(0.3);
        // Standing in the zone of a trap that has not fired must be harmless.
        EXPECT_THAT(Crowd().fallens, testing::IsEmpty());

        Traps::instance->ActivateButtonDown();
        RunSeconds(1.0);
        for (size_t i = 0; i < INSIDE.size(); ++i) EXPECT_TRUE(doomed[i]->IsDead()) << "inside " << i;
        // The spared runners are checked a second later than the doomed, so that anything still
        // moving after the kill has had time to reach them.
        RunSeconds(1.0);
        for (size_t i = 0; i < OUTSIDE.size(); ++i) EXPECT_FALSE(spared[i]->IsDead()) << "outside " << i;

        Game().Restart();
        RunFrames(2);
        const std::vector<Vector3> used = Landmarks(0), untouched = Landmarks(1);
        // Stops here if the counts differ, because the loop below uses one index for both lists.
        ASSERT_EQ(used.size(), untouched.size());
        for (size_t i = 0; i < used.size(); ++i)
            EXPECT_THAT(used[i], IsNear(untouched[i], 0.01f)) << "piece " << i;
    }
}

TEST_P(ShippedTrapTest, LetsTheCrowdPassOnceItIsSpent) {
    PlayWithStandingCrowd();
    Traps::instance->ActivateButtonDown();
    // The crowd is released only after the firing, and reaching the second segment means it has
    // crossed the spent trap.
    Crowd().sending = true;
    RunUntil([] { return Course().currentSegment == 1; });
    EXPECT_THAT(Crowd().fallens, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ShippedTrapTest, testing::Range(0, TRAP_COUNT));

}  // namespace
}  // namespace Tollan
