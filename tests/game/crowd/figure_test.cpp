/*
 * Tests the runner with its real meshes, limbs and clips in three places: as a ragdoll thrown on
 * the track, as the figure that flies against the lens, and in a crowd of fifty drawn in one
 * frame. The limits are on what can be seen or measured, such as where the bones rest, when the
 * screen shakes and how many triangles are drawn.
 */
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "game/camera/runner_stuck_on_camera.h"
#include "game/camera/screen_shake.h"
#include "game/crowd/ragdoll.h"
#include "game/game_test.h"

namespace Tollan {
namespace {

/// The runner as shipped: its meshes, limbs and clips.
class FigureTest : public GameTest {
protected:
    static std::vector<JointedRenderer::Piece>& PiecesOf(RunnerBehaviour& runner) {
        return runner.GetComponent<JointedRenderer>()->pieces;
    }
};

TEST_F(FigureTest, AThrownRagdollComesToRestOnTheTrackInOnePiece) {
    OpenCourse(HARMLESS, 2, 2);
    PlayWithStandingCrowd();
    RunnerBehaviour& runner = PlaceRunner(0, 3.0f);
    std::vector<Vector3> sockets;
    // The bones' local positions are noted before the fall, as the measure of whether the joints
    // held.
    for (const auto& piece : PiecesOf(runner)) sockets.push_back(piece.bone->LocalPosition());
    ASSERT_EQ(sockets.size(), 11u);

    runner.Damage();
    RunSeconds(0.05);
    runner.ragdoll->rigidbodies.front()->AddImpulse({0, 130, 50});
    RunSeconds(6.0);
    const Vector3 head = runner.skeleton->head->Position();
    // The push carries the runner forward from z 3, and the second reading a second later shows
    // that it has stopped moving.
    EXPECT_GT(head.z, 5.0f);
    RunSeconds(1.0);
    EXPECT_THAT(runner.skeleton->head->Position(), IsNear(head, 0.01f));

    for (std::size_t i = 0; i < sockets.size(); ++i) {
        const Transform& bone = *PiecesOf(runner)[i].bone;
        SCOPED_TRACE(bone.GetObject().name);
        EXPECT_TRUE(bone.GetObject().GetComponent<Rigidbody>());
        // The range is -0.05 to 0.75, so a bone has neither sunk through the track nor been left
        // standing or hanging.
        EXPECT_NEAR(bone.Position().y, 0.35f, 0.4f);
        // The root bone travels with the whole body, so its local position is expected to change;
        // the others must stay within 0.05 of their sockets.
        if (&bone == &runner.ragdoll->GetTransform()) continue;
        EXPECT_THAT(bone.LocalPosition(), IsNear(sockets[i], 0.05f));
    }
}

TEST_F(FigureTest, EveryFlightHitsTheLensAndThenLeavesIt) {
    OpenGame();
    RunnerStuckOnCamera& lens = *RunnerStuckOnCamera::instance;
    const SceneObject& flyer = lens.renderRunner->GetObject();
    // The list is emptied into a temporary, which lives as long as the loop. Putting back one
    // flight at a time leaves no other choice, so each flight is tested by itself.
    for (const auto& flight : std::exchange(lens.anim, {})) {
        SCOPED_TRACE(flight->name);
        lens.anim = {flight};
        lens.StuckRunnerOnCamera();
        RunSeconds(0.2);
        // The shake marks the impact, which must fall between 0.2 and 0.4 seconds. This check also
        // requires the shake of the flight before to be over.
        EXPECT_LE(ScreenShake::instance->timer, 0.0f);
        RunSeconds(0.2);
        EXPECT_GT(ScreenShake::instance->timer, 0.0f);
        EXPECT_TRUE(flyer.ActiveInHierarchy());
        RunSeconds(2.0);
        EXPECT_FALSE(flyer.ActiveInHierarchy());
    }
}

TEST_F(FigureTest, TheLargestCrowdStaysWithinTheDrawingBudget) {
    Data record;
    record.level = 39;
    OpenGame(record);
    ASSERT_EQ(Crowd().runners.size(), 50u);
    int triangles = 0;
    for (const auto& piece : PiecesOf(*Crowd().runners.front())) triangles += piece.mesh->TriangleCount();
    EXPECT_LT(triangles, 900);

    Game().Play();
    RunSeconds(2.0);
    Graphics::CaptureScreen();
    // The lower limit proves that more than half a crowd's worth of triangles was in view, so the
    // upper limits are not met by an empty picture.
    EXPECT_GT(Graphics::LastFrameStats().triangles, 25 * triangles);
    EXPECT_LE(Graphics::LastFrameStats().triangles, 80'000);
    // Fifty runners of eleven pieces would take 550 calls if drawn piece by piece, so pieces have
    // to share calls.
    EXPECT_LE(Graphics::LastFrameStats().drawCalls, 120);
}

}  // namespace
}  // namespace Tollan
