/*
 * Drives the runner of the sample scene and checks how it steers, collects and wins. Slides are
 * raised straight on the move event as pixel distances, while Play sends real taps. Steering has
 * an effect just while the game runs, so the tests enter that state by a tap or by InGame() first.
 */
#include "frame/runner/runner_behaviour.h"
#include "sample_game_test.h"

namespace Orvane::GameTemplate {
namespace {

using RunnerTemplate::RunnerBehaviour;

class RunnerTest : public SampleGameTest {
protected:
    static void Slide(float pixels) { Controls::SimpleGameControls::OnMove->Raise({}, {pixels, 0}); }
    // Looked up anew on each call, because a rebuilt level brings another runner.
    static RunnerBehaviour& Runner() { return *Scene::FindComponent<RunnerBehaviour>(); }

    // Gives the pawn a second collider one unit up, so that a coin or the finish line can be
    // touched twice in one pass.
    void AddSecondCollider() {
        Spawn(R"({ "name": "Belly", "position": [0, 1, 0], "components": [{ "type": "SphereCollider" }] })")
            ->GetTransform()
            .SetParent(Get<Transform>("Pawn"), Keep::LocalPose);
    }
};

TEST_F(RunnerTest, ThePawnSlidesWithinItsBoundsOnlyWhileItRuns) {
    Runner().SetTranslationClampedValue({-2, 2});
    // Has to be ignored: if it counted, the first slide below would end at -0.5 and not at -1.5.
    Slide(100);
    Game().InGame();
    // A hundred pixels make one unit, and a single slide moves at most 2 units here: -1.5 + 2 =
    // 0.5, then 2.5 is clamped to the bound 2, then 2 - 2 = 0.
    for (const auto& [pixels, x] : {std::pair{-150.0f, -1.5f}, {500, 0.5f}, {500, 2}, {-900, 0}}) {
        Slide(pixels);
        EXPECT_NEAR(Get<Transform>("Pawn")->LocalPosition().x, x, 0.001);
    }
    Runner().StopRunner();
    Slide(100);
    EXPECT_NEAR(Get<Transform>("Pawn")->LocalPosition().x, 0, 0.001);
}

TEST_F(RunnerTest, ThePathsEndWinsTheLevel) {
    // With the finish line gone, the end of the path is what can still win the level.
    Get<Transform>("Finish")->GetObject().SetActive(false);
    Play("tap 270 400\nuntil StateManager.currentState WIN");
    EXPECT_THAT(Get<Transform>("Runner")->Position(), IsNear(Get<Transform>("End")->Position(), 3.6f));
}

TEST_F(RunnerTest, ItWinsOnceHoweverOftenItReachesTheFinish) {
    int wins = 0;
    Game().onWin.Add(&owner, [&] { ++wins; });
    AddSecondCollider();
    // The extra wait leaves time for the second collider to arrive as well.
    Play("tap 270 400\nuntil StateManager.currentState WIN\nwait 0.2");
    EXPECT_TRUE(Get<Transform>("Confetti")->GetObject().ActiveSelf());
    // A direct call after the win must not count again or advance the level twice.
    Runner().FinishLineReached();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(Record().level, 1);
}

TEST_F(RunnerTest, ACoinPaysOnceAndGoes) {
    AddSecondCollider();
    const auto coin = Spawn(
        R"({ "template": "samples/runner/coin", "components": [{ "type": "CoinBehaviour", "m_CoinValue": 1 }] })");
    RunSeconds(0.5);
    // Two colliders touch the coin, but its value of 1 is paid once.
    EXPECT_EQ(Record().coins, 1);
    EXPECT_FALSE(Scene::FindObject("FlyingCoin"));
    RunSeconds(0.7);
    // The reference turns false once the coin is destroyed, which comes some time after the
    // payment.
    EXPECT_FALSE(coin);
}

TEST_F(RunnerTest, ASwipeTurnsTheFreeRunnerAndTheLineSurroundsIt) {
    GoToLevel(2);
    Game().InGame();
    const Vector3 start = Get<Transform>("Runner")->Position();
    Runner().SetRotationSpeed(1350);
    Slide(400);
    RunSeconds(1);
    // One second at full speed along x with no drift along z: the turn is complete before the
    // runner covers any ground.
    EXPECT_THAT(Get<Transform>("Runner")->Position(), IsNear(start + Vector3(Runner().Speed(), 0, 0), 0.01f));
    Play("until StateManager.currentState WIN 5");
}

TEST_F(RunnerTest, WithoutAControlTypeItRunsOnTheSpot) {
    Runner().SetControlType(RunnerTemplate::ControlType::NONE);
    Game().InGame();
    RunSeconds(0.5);
    EXPECT_EQ(Get<Transform>("Runner")->Position(), Vector3());
    // The pawn still plays its run although the runner stays at the origin.
    EXPECT_FLOAT_EQ(Get<Animator>("Pawn")->GetFloat("Speed"), 0.75f);
}

TEST_F(RunnerTest, ItSetsOffEvenIfTheGameStartedBeforeItsLevelWasBuilt) {
    // No frame passes between the two calls, so the game is running before the menu's new level
    // exists.
    Game().InMenu();
    Game().InGame();
    RunSeconds(1);
    EXPECT_GT(Get<Transform>("Runner")->Position().z, 5);
}

}  // namespace
}  // namespace Orvane::GameTemplate
