/*
 * Checks where the camera rig looks from and at during a course, and the shake, slow motion and
 * lens effects around it. The tests read the rig as a pivot, an arm length and a rotation offset.
 * The longest one plays a loss and two wins for each trap in the library and samples the orbit
 * after each, using a segment against triangle test to prove that no drawn mesh hides what is
 * being watched.
 */
#include "../game_test.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/camera/camera_controller.h"
#include "game/camera/runner_stuck_on_camera.h"
#include "game/camera/screen_shake.h"
#include "game/camera/slow_motion.h"
#include "game/traps/trigger_trap.h"

namespace Tollan {
namespace {

/// Whether the segment from `start` to `start + along` crosses the triangle. It is spelt out in floats
/// because test code is built unoptimised and this runs for every triangle near a line of sight.
bool Crosses(const Vector3& start, const Vector3& along, const Vector3& a, const Vector3& b,
             const Vector3& c) {
    // With ab and ac as the triangle's edges, p is along × ac and q below is s × ab. Take a =
    // (0,0,0), b = (1,0,0), c = (0,1,0), start = (0.25,0.25,-1) and along = (0,0,2): det is -2, u
    // and v are 0.25 and share is 0.5, so the segment crosses halfway.
    const float abX = b.x - a.x, abY = b.y - a.y, abZ = b.z - a.z;
    const float acX = c.x - a.x, acY = c.y - a.y, acZ = c.z - a.z;
    const float pX = along.y * acZ - along.z * acY, pY = along.z * acX - along.x * acZ,
                pZ = along.x * acY - along.y * acX;
    const float det = abX * pX + abY * pY + abZ * pZ;
    // A determinant near zero means that the segment runs parallel to the triangle or that the
    // triangle has no area, and the divisions below would be meaningless. The sign is not used to
    // reject, so a triangle blocks the view from either side.
    if (det > -1e-12f && det < 1e-12f) return false;
    const float sX = start.x - a.x, sY = start.y - a.y, sZ = start.z - a.z;
    const float u = (sX * pX + sY * pY + sZ * pZ) / det;
    // A point lies in the triangle when u and v are not negative and their sum is at most 1.
    // Testing u first saves the second cross product for most misses.
    if (u < 0.0f || u > 1.0f) return false;
    const float qX = sY * abZ - sZ * abY, qY = sZ * abX - sX * abZ, qZ = sX * abY - sY * abX;
    const float v = (along.x * qX + along.y * qY + along.z * qZ) / det;
    if (v < 0.0f || u + v > 1.0f) return false;
    const float share = (acX * qX + acY * qY + acZ * qZ) / det;
    // The ends are excluded, so a surface on which one of the two points exactly lies does not
    // count as being between them.
    return share > 0.0f && share < 1.0f;
}

/// Whether the segment from `start` to `start + along` passes through the box.
bool Crosses(const Vector3& start, const Vector3& along, const Bounds& box) {
    // The segment is clipped axis by axis, and enter and leave are the fractions of it still
    // inside. Starting from 0 and 1 keeps the result to the segment and not its whole line.
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A segment that does not move along an axis cannot be divided by its length there. It
        // misses if it starts outside the box on that axis; otherwise the axis sets no limit.
        if (std::abs(along[axis]) < 1e-9f) {
            if (start[axis] < box.min[axis] || start[axis] > box.max[axis]) return false;
            continue;
        }
        const float near = (box.min[axis] - start[axis]) / along[axis];
        const float far = (box.max[axis] - start[axis]) / along[axis];
        // The inner min and max put the two planes in order when the segment runs backwards. If x
        // gives 0.2 to 0.4 and y gives 0.5 to 0.9, enter becomes 0.5 and leave 0.4, which is a
        // miss.
        enter = std::max(enter, std::min(near, far));
        leave = std::min(leave, std::max(near, far));
    }
    // Equality counts as a hit, so that the box of a flat mesh, which has no thickness, is not
    // thrown out.
    return enter <= leave;
}

/// The name of the first drawn mesh that lies between the two points, or nothing.
std::string ObstacleBetween(Vector3 from, Vector3 to) {
    for (const Ref<MeshRenderer>& renderer : Scene::FindComponents<MeshRenderer>()) {
        if (!renderer->Enabled() || !renderer->mesh) continue;
        const Mesh& mesh = *renderer->mesh;
        // The two points are brought into the mesh's space, which costs one inverse per renderer
        // instead of a transform per vertex. Fractions along the segment survive the change, so
        // the limits of 0 and 1 still hold, even under scaling.
        const Matrix4 toLocal = glm::inverse(renderer->GetTransform().LocalToWorld());
        const Vector3 start(toLocal * Vector4(from, 1.0f));
        const Vector3 along = Vector3(toLocal * Vector4(to, 1.0f)) - start;
        // The box is a cheap first filter: only meshes whose bounds are crossed have their
        // triangles walked.
        if (!Crosses(start, along, mesh.GetBounds())) continue;
        const std::vector<Vector3>& corners = mesh.Vertices();
        for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
            const std::vector<int>& triangles = mesh.Triangles(subMesh);
            for (std::size_t i = 0; i < triangles.size(); i += 3) {
                if (Crosses(start, along, corners[triangles[i]], corners[triangles[i + 1]],
                            corners[triangles[i + 2]]))
                    return renderer->GetObject().name;
            }
        }
    }
    return "";
}

class CameraTest : public GameTest {
protected:
    static CameraController& Rig() { return *CameraController::instance; }
    static Vector3 Pivot() { return Rig().GetTransform().Position(); }
    // The camera's offset from its parent, taken as a length, so it does not depend on where the
    // orbit stands.
    static float Arm() { return glm::length(Rig().cam->GetTransform().LocalPosition()); }
};

TEST_F(CameraTest, ItFliesOverTheCourseThenWatchesTheTrapFromTheSide) {
    OpenCourse(HARMLESS, 3, 1);
    // The flight begins over the far end of the course: of three segments centred at z 5, 15 and
    // 25, only the last lies beyond 20. Two seconds later the pivot is on the first.
    EXPECT_GT(Pivot().z, 20.0f);
    RunSeconds(2);
    EXPECT_THAT(Pivot(), IsNear(Vector3(0, 0, 5), 0.01f));

    PlayWithStandingCrowd();
    RunSeconds(5);
    EXPECT_THAT(Pivot(), IsNear(Vector3(0, 2, 5), 0.01f));
    EXPECT_NEAR(Arm(), 25.0f, 1e-3f);
    EXPECT_THAT(Rig().GetTransform().EulerAngles(), IsNear(Vector3(25, 250, 0), 0.5f));
    // Seen from the side, the start of the segment must be to the left of its end, so that runners
    // cross the screen from left to right.
    EXPECT_LT(Rig().cam->WorldToScreenPoint({0, 0, 0}).x, Rig().cam->WorldToScreenPoint({0, 0, 10}).x);
}

TEST_F(CameraTest, ItCirclesTheRunnerThatPassedUntilAResettingFocus) {
    OpenCourse(HARMLESS, 1, 1);
    PlayWithStandingCrowd();
    // Close to the end of the ten unit segment, so the runner soon passes and the round is lost.
    const RunnerBehaviour& runner = PlaceRunner(0, 9.0f);
    RunUntil([] { return Game().state == State::LOOSE; });
    const float angle = Rig().rotationOffSet.y;
    RunSeconds(4);
    EXPECT_THAT(Pivot(), IsNear(runner.GetTransform().Position(), 0.05f));
    EXPECT_NEAR(Arm(), 15.0f, 1e-3f);
    // 48 degrees in 4 seconds is a turn of 12 degrees a second.
    EXPECT_NEAR(Rig().rotationOffSet.y - angle, 48.0f, 0.01f);

    Rig().FocusOn(Vector3(1, 2, 3), 30.0f, true);
    // Jumps to the new focus at once, so the checks need no frames in between.
    Rig().Teleport();
    EXPECT_EQ(Rig().rotationSpeed, 0.0f);
    EXPECT_EQ(Pivot(), Vector3(1, 2, 3));
    EXPECT_NEAR(Arm(), 15.0f, 1e-3f);
}

// A player may wait on the end of a round for ever. The loss watches the crowd at the finish, and the win the
// trap, here on the first segment, beside the start, and on the last, beside the finish.
TEST_F(CameraTest, NothingComesBetweenTheEndOfRoundOrbitsAndWhatTheyWatch) {
    OpenGame({.level = 1});
    const auto watchAWholeTurn = [&](const std::function<std::vector<Vector3>()>& sights) {
        const Transform& camera = Rig().cam->GetTransform();
        // The division takes rotationSpeed as degrees per frame: at 0.2, a turn is 1800 frames,
        // sampled 60 times at steps of 6 degrees. It needs a speed other than zero, so call it
        // only while the camera orbits.
        const int frames = static_cast<int>(360.0f / std::abs(Rig().rotationSpeed));
        for (int frame = 0; frame < frames; frame += 30) {
            RunFrames(30);
            // The points are fetched again for each sample, because what is watched may move
            // during the turn.
            for (const Vector3& sight : sights()) {
                // A failed ASSERT here leaves only this lambda; the test goes on with its next
                // orbit.
                ASSERT_EQ(ObstacleBetween(camera.Position(), sight), "")
                    << "with the orbit at " << Rig().rotationOffSet.y << " degrees";
            }
        }
    };
    // At the height of a runner's middle.
    const auto crowd = [] {
        std::vector<Vector3> middles;
        for (const Ref<RunnerBehaviour>& runner : Crowd().runners)
            middles.push_back(runner->GetTransform().Position() + Axis::UP);
        return middles;
    };
    const auto trap = [] {
        return std::vector{Traps::instance->GetTrap()->GetTransform().Position() + Axis::UP};
    };

    for (int index = 0; index < std::ssize(Library::instance->traps); ++index) {
        SCOPED_TRACE(Library::instance->traps[index].name);
        // The trap is put on both segments of a two segment level, so the same layout serves the
        // first and the last position.
        GameManager::gameData->levels.at(1) = {std::vector{index, index}, 6};
        Game().Menu();
        Game().Initialize();
        Game().Play();
        RunUntil([] { return Game().state == State::LOOSE; });
        watchAWholeTurn(crowd);

        for (const bool onTheLast : {false, true}) {
            Game().Initialize();
            Game().Play();
            if (onTheLast) Course().NextSegment();
            // Killing the whole crowd wins the round on the spot, on whichever segment it stands.
            Crowd().Genocide();
            ASSERT_EQ(Game().state, State::WIN);
            watchAWholeTurn(trap);
        }
    }
}

TEST_F(CameraTest, TheMenuStillCirclesTheWholeCourse) {
    OpenGame();
    const float start = Rig().rotationOffSet.y;
    RunSeconds(31);
    // A full turn in 31 seconds needs more than about 11.6 degrees a second; 12 would give 372.
    EXPECT_GT(Rig().rotationOffSet.y - start, 360.0f);
}

TEST_F(CameraTest, AShakeDiesDownAndLeavesTheViewWhereItWas) {
    OpenGame();
    const Vector3 home = Pivot();
    ScreenShake::instance->Shake(2.0f, 1.0f);
    RunFrames(3);
    EXPECT_GT(glm::distance(Pivot(), home), 0.1f);
    RunSeconds(2.5);
    // The pivot has to come back to where it was, or repeated shakes would add up to a drift.
    EXPECT_THAT(Pivot(), IsNear(home, 0.01f));
}

TEST_F(CameraTest, SlowMotionHoldsForRealSecondsAndEasesBack) {
    const Ref<SlowMotion> slowMotion = Spawn<SlowMotion>();
    slowMotion->Trigger(0.0f, 1.0f);
    RunSeconds(0.9);
    // Game time stands still at a scale of 0, so the one second hold can only end if it is counted
    // in real time.
    EXPECT_EQ(Time::Scale(), 0.0f);
    RunSeconds(1.1);
    // One second after the hold has ended the scale is still on its way back; 0.63 is close to 1 -
    // 1/e.
    EXPECT_NEAR(Time::Scale(), 0.63f, 0.02f);
    // The fixed step shrinks along with the scale.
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
        // The crack from an earlier call is hidden first, so the return value speaks of this
        // trigger alone.
        Screens().crackCamera->SetActive(false);
        trap.onTriggerTrapEnter.Raise(*trap.trigger);
        return Screens().crackCamera->ActiveSelf();
    };
    // A chance of 0 fails but still uses up the turn. At 1.9 seconds even a chance of 100 is
    // ignored, and 0.2 later, 2.1 after the first try, it succeeds. The ignored try therefore does
    // not restart the wait.
    EXPECT_FALSE(cracksTheLens(0, 0.0));
    EXPECT_FALSE(cracksTheLens(100, 1.9));
    EXPECT_TRUE(cracksTheLens(100, 0.2));
    EXPECT_EQ(RunnerStuckOnCamera::instance->renderRunner->renderer->SharedMaterial(), Crowd().material);
    // The shake comes later than the crack, so the test waits for it.
    RunUntil([] { return ScreenShake::instance->timer > 0.0f; });
}

}  // namespace
}  // namespace Tollan
