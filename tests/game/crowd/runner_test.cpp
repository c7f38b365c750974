/*
 * Drives runners and their parts through running frames and checks walking, death, falling,
 * crushing and the emoticon board. The walking tests spawn a bare Movement, while the others open
 * a course whose traps do nothing, so a runner is hurt by what the test itself does to it.
 * Expectations read the live objects after the frames that each step needs.
 */
#include "../game_test.h"
#include "engine/scene/resources.h"
#include "game/crowd/emotion_renderer.h"
#include "game/crowd/ragdoll.h"

namespace Tollan {
namespace {

using RunnerTest = GameTest;

TEST_F(RunnerTest, MovementWalksToItsPointAndKeepsItsSpeedWhenRedirected) {
    const Ref<Movement> movement = Spawn<Movement>();
    std::string heard;
    movement->onMovementStart.Add(&owner, [&] { heard += "start "; });
    movement->onMovementStoped.Add(&owner, [&] { heard += "stop "; });

    // A speed of zero starts no walk and raises no event, which is why the text at the end holds a
    // single start.
    movement->MoveTo(Vector3(0, 0, 9), 0.0f);
    EXPECT_FALSE(movement->IsMoving());
    movement->MoveTo(Vector3(0, 0, 9), 2.0f);
    RunSeconds(1);
    // This call comes in mid-walk. It changes the goal but not the pace, so the 7 is ignored, and
    // the whole way counts as one walk with one start and one stop.
    movement->MoveTo(Vector3(4, 0, 2), 7.0f);
    RunSeconds(1);
    EXPECT_NEAR(movement->currentSpeed, 2.0f, 0.01f);

    RunUntil([&] { return !movement->IsMoving(); });
    EXPECT_THAT(movement->GetTransform().Position(), IsNear(Vector3(4, 0, 2), 0.3f));
    EXPECT_EQ(heard, "start stop ");
}

TEST_F(RunnerTest, AFastRunnerArrivesEvenInTheLongestFrames) {
    options.framesPerSecond = 10;
    Relaunch();
    for (int tenths = 0; tenths < 6; ++tenths) {
        const Ref<Movement> movement = Spawn<Movement>();
        // At 10 frames a second a speed of 6 covers 0.6 in a frame. Distances from 9.0 to 9.5
        // leave remainders of 0 to 0.5 of that stride, so a runner who can step over the goal is
        // caught in one of the cases.
        movement->MoveTo(Vector3(0, 0, 9.0f + 0.1f * static_cast<float>(tenths)), 6.0f);
        RunSeconds(4);
        EXPECT_FALSE(movement->IsMoving()) << tenths;
    }
}

TEST_F(RunnerTest, ARunnerDiesOnceAndItsRagdollDoesNotLoseTheLevel) {
    OpenCourse(HARMLESS, 1, 2);
    int kills = 0;
    Crowd().onRunnerKilled.Add(&owner, [&] { ++kills; });
    PlayWithStandingCrowd();
    RunnerBehaviour& runner = PlaceRunner(0, 10.0f);
    // Each body part passes on a hit, yet the runner may die only at the first one.
    for (const auto& part : runner.GetComponentsInChildren<RunnerBodyPart>()) part->Damage();
    RunSeconds(0.5);

    EXPECT_EQ(kills, 1);
    // The other runner is still alive, so this death must neither win the round nor lose it.
    EXPECT_EQ(Game().state, State::INGAME);
    EXPECT_FALSE(runner.anim->Enabled());
    for (const auto& body : runner.ragdoll->rigidbodies) EXPECT_FALSE(body->IsKinematic());
    for (const auto& collider : runner.ragdoll->colliders) EXPECT_FALSE(collider->IsTrigger());
}

TEST_F(RunnerTest, OneThatFallsOffAliveCountsAsKilled) {
    OpenCourse(HARMLESS, 2, 2);
    Game().Play();
    RunSeconds(0.5);
    // Held by reference because a dead runner leaves the list and index 0 then means another one.
    const Ref<RunnerBehaviour> faller = Crowd().runners[0];
    faller->GetTransform().SetPosition({0.0f, faller->heightFreeze - 5.0f, 0.0f});
    RunUntil([] { return Course().currentSegment == 1; });

    EXPECT_TRUE(faller->IsDead());
    EXPECT_FALSE(faller->GetObject().ActiveSelf());
    EXPECT_EQ(faller->emotions->Shown(), "");
    // One kill pays 5 coins, so the fall was paid for once.
    EXPECT_EQ(Course().coins, 5);
}

TEST_F(RunnerTest, CrushingSqueezesOrFlattensAndFreezes) {
    OpenCourse(HARMLESS, 1, 2);
    Crowd().runners[0]->Crush(true, true, 8.0f);
    Crowd().runners[1]->Crush(false, true, 8.0f);
    // A force of 8 scales the crushed axis to 1/8, or 0.125. Squeezing narrows x and doubles z,
    // while flattening changes only y.
    EXPECT_EQ(Crowd().runners[0]->GetTransform().LocalScale(), Vector3(0.125f, 1, 2));
    EXPECT_EQ(Crowd().runners[1]->GetTransform().LocalScale(), Vector3(1, 0.125f, 1));
    EXPECT_TRUE(Crowd().runners[1]->movement->froze);
}

TEST_F(RunnerTest, AnEmoticonFlipsThroughItsFramesForItsTime) {
    OpenCourse(HARMLESS, 1, 1);
    EmotionRenderer& emotions = *Crowd().runners[0]->emotions;
    const std::vector frames{Resources::Load<Texture>("emoticons/clap_1"),
                             Resources::Load<Texture>("emoticons/clap_2")};
    emotions.emotions = {{"wave", frames, 0.2f}};

    emotions.Show("wave", 0.7f);
    const Ref<MeshRenderer> board = Scene::FindObject("EmotionBoard")->GetComponent<MeshRenderer>();
    // At 0.2 seconds a frame, the samples at 0, 0.25 and 0.5 seconds fall in the first, second and
    // third slots, and the third shows frame 0 again. The last wait ends at 0.75, just past the
    // 0.7 asked for.
    for (const int frame : {0, 1, 0}) {
        EXPECT_EQ(board->SharedMaterial()->MainTexture(), frames[frame]);
        RunSeconds(0.25);
    }
    EXPECT_FALSE(board->GetObject().ActiveSelf());

    // Without a time the emoticon stays up, and an unknown name then takes it down instead of
    // leaving the old picture.
    emotions.Show("wave");
    RunSeconds(2);
    EXPECT_TRUE(board->GetObject().ActiveSelf());
    emotions.Show("unknown");
    EXPECT_FALSE(board->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace Tollan
