/*
 * Checks two camera helpers by what they leave in the scene: a lock that fits the camera's view to
 * a fixed width, and a follower that moves and turns toward a target frame by frame.
 */
#include "engine/render/camera.h"
#include "frame/camera/horizontal_fov_lock.h"
#include "frame/camera/smooth_follow.h"
#include "support/engine_test.h"

namespace Orvane {
namespace {

using CameraHelpersTest = EngineTest;

TEST_F(CameraHelpersTest, TheLockFixesTheWidthOfEitherKindOfCamera) {
    const auto object =
        Spawn(R"({ "name": "Eye", "components": [{ "type": "Camera" }, { "type": "HorizontalFOVLock" }] })");
    Camera& camera = *object->GetComponent<Camera>();
    EXPECT_NEAR(camera.fieldOfView, 72.7, 0.05);

    camera.orthographic = true;
    object->GetComponent<CameraUtils::HorizontalFOVLock>()->SetHorizontalSize(9);
    // The size is the width divided by the aspect: 9 / (9/16) = 16.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 16);
}

TEST_F(CameraHelpersTest, TheFollowerKeepsToItsSpeedAndItsAxes) {
    const auto target = Spawn(R"({ "name": "Target", "position": [2, 4, 0], "rotation": [0, 80, 0] })");
    // The goal is the target plus the unrotated offset, (3, 4, 0), 5 units away. Speed 60 gives 1
    // unit a frame, so the first step is (3/5, 4/5, 0). Either axis flag also stops the turn, and
    // with both set X wins.
    const struct {
        bool onlyX, onlyY;
        Vector3 firstStep;
        float firstTurn;
        Vector3 end;
    } cases[] = {{false, false, {0.6f, 0.8f, 0}, 10, {3, 4, 0}},
                 {false, true, {0, 1, 0}, 0, {0, 4, 0}},
                 {true, true, {1, 0, 0}, 0, {3, 0, 0}}};
    for (const auto& [onlyX, onlyY, firstStep, firstTurn, end] : cases) {
        const auto follower = Spawn<Widgets::SmoothFollow>();
        follower->SetTarget(target->GetTransform());
        follower->SetSmoothPosition(60);
        follower->offset = {1, 0, 0};
        follower->OnlyX = onlyX;
        follower->OnlyY = onlyY;
        RunFrames();
        EXPECT_THAT(follower->GetTransform().Position(), IsNear(firstStep, 0.001f));
        EXPECT_NEAR(follower->GetTransform().EulerAngles().y, firstTurn, 0.01);
        RunFrames(10);
        // The comparison is exact, so the last step has to stop on the goal and not overshoot it.
        EXPECT_EQ(follower->GetTransform().Position(), end);
    }
}

}  // namespace
}  // namespace Orvane
