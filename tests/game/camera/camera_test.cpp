#include "../game_test.h"
#include "game/camera/camera_controller.h"
#include "game/camera/runner_stuck_on_camera.h"
#include "game/camera/screen_shake.h"
#include "game/camera/slow_motion.h"
#include "game/traps/trigger_trap.h"

namespace Tollan {
namespace {

class CameraTest : public GameTest {
protected:
    static CameraController& Rig() { return *CameraController::instance; }
    static Vector3 Pivot() { return Rig().GetTransform().Position(); }
    static float Arm() { return glm::length(Rig().cam->GetTransform().LocalPosition()); }
};

TEST_F(CameraTest, ItFliesOverTheCourseThenWatchesTheTrapFromTheSide) {
    OpenCourse(HARMLESS, 3, 1);
    EXPECT_GT(Pivot().z, 20.0f);
    RunSeconds(2);
    EXPECT_THAT(Pivot(), IsNear(Vector3(0, 0, 5), 0.01f));

    PlayWithStandingCrowd();
    RunSeconds(5);
    EXPECT_THAT(Pivot(), IsNear(Vector3(0, 2, 5), 0.01f));
    EXPECT_NEAR(Arm(), 25.0f, 1e-3f);
    EXPECT_THAT(Rig().GetTransform().EulerAngles(), IsNear(Vector3(25, 250, 0), 0.5f));
    EXPECT_LT(Rig().cam->WorldToScreenPoint({0, 0, 0}).x, Rig().cam->WorldToScreenPoint({0, 0, 10}).x);
}

TEST_F(CameraTest, ItCirclesTheRunnerThatPassedUntilAResettingFocus) {
    OpenCourse(HARMLESS, 1, 1);
    PlayWithStandingCrowd();
    const RunnerBehaviour& runner = PlaceRunner(0, 9.0f);
    RunUntil([] { return Game().state == State::LOOSE; });
    const float angle = Rig().rotationOffSet.y;
    RunSeconds(4);
    EXPECT_THAT(Pivot(), IsNear(runner.GetTransform().Position(), 0.05f));
    EXPECT_NEAR(Arm(), 15.0f, 1e-3f);
    EXPECT_NEAR(Rig().rotationOffSet.y - angle, 48.0f, 0.01f);

    Rig().FocusOn(Vector3(1, 2, 3), 30.0f, true);
    Rig().Teleport();
    EXPECT_EQ(Rig().rotationSpeed, 0.0f);
    EXPECT_EQ(Pivot(), Vector3(1, 2, 3));
    EXPECT_NEAR(Arm(), 15.0f, 1e-3f);
}

TEST_F(CameraTest, AShakeDiesDownAndLeavesTheViewWhereItWas) {
    OpenGame();
    const Vector3 home = Pivot();
    ScreenShake::instance->Shake(2.0f, 1.0f);
    RunFrames(3);
    EXPECT_GT(glm::distance(Pivot(), home), 0.1f);
    RunSeconds(2.5);
    EXPECT_THAT(Pivot(), IsNear(home, 0.01f));
}

TEST_F(CameraTest, SlowMotionHoldsForRealSecondsAndEasesBack) {
    const Ref<SlowMotion> slowMotion = Spawn<SlowMotion>();
    slowMotion->Trigger(0.0f, 1.0f);
    RunSeconds(0.9);
    EXPECT_EQ(Time::Scale(), 0.0f);
    RunSeconds(1.1);
    EXPECT_NEAR(Time::Scale(), 0.63f, 0.02f);
    EXPECT_FLOAT_EQ(Time::FixedDelta(), Time::Scale() * 0.02f);
}

TEST_F(CameraTest, ATrapGetsOneChanceAtTheLensEveryTwoSeconds) {
    OpenCourse(R"({ "components": [
        { "type": "TriggerTrap", "trigger": "#", "colliderEvents": "#" }, { "type": "TrapStuckRunnerCamera" },
        { "type": "BoxCollider", "enabled": false }, { "type": "ColliderEventTransmitter" } ] })",
               1, 1);
    TriggerTrap& trap = *Traps::instance->list[0].As<TriggerTrap>();
    const auto cracksTheLens = [&](int percentage, double wait) {
        RunSeconds(wait);
        Game().stuckOnCameraPercentage = percentage;
        Screens().crackCamera->SetActive(false);
        trap.onTriggerTrapEnter.Raise(*trap.trigger);
        return Screens().crackCamera->ActiveSelf();
    };
    EXPECT_FALSE(cracksTheLens(0, 0.0));
    EXPECT_FALSE(cracksTheLens(100, 1.9));
    EXPECT_TRUE(cracksTheLens(100, 0.2));
    EXPECT_EQ(RunnerStuckOnCamera::instance->renderRunner->renderer->SharedMaterial(), Crowd().material);
    RunUntil([] { return ScreenShake::instance->timer > 0.0f; });
}

}  // namespace
}  // namespace Tollan
