/*
 * Lets jointed figures fall, pushes, crushes and dismantles them, and checks that they stay in one
 * piece and come to rest. A figure is first posed, then goes limp with Fall, and from then on the
 * simulation moves its limbs. A limb's local position is compared with its pivot in Figure::LIMBS,
 * so the difference shows how far a joint has been pulled apart. Several tests run without a
 * floor, so that nothing but the joints and gravity acts on the figure.
 */
#include "physics_test.h"

namespace Engine {
namespace {

class RagdollTest : public PhysicsTest {
protected:
    /// Figures that die in different phases of their stride, each pushed its own way.
    std::vector<Figure> KnockDown(int count, float impulse) {
        Figure::AddFloor();
        std::vector<Figure> crowd;
        for (int i = 0; i < count; ++i)
            crowd.emplace_back(Figure::PlaceInCrowd(i)).Pose(static_cast<float>(i));
        // The poses have to take part in a step before the figures go limp below.
        RunStep();
        for (int i = 0; i < count; ++i) {
            crowd[i].Fall();
            // The direction depends on the index alone, which varies the pushes but keeps a run
            // repeatable. Figure 0 is pushed straight up.
            crowd[i].limbs[0]->AddImpulse(Euler(Vector3(37, 71, 0) * static_cast<float>(i)) * Axis::UP *
                                          impulse);
        }
        return crowd;
    }

    static void ExpectAtRestInOnePiece(const Figure& figure) {
        for (std::size_t i = 0; i < figure.limbs.size(); ++i) {
            const Rigidbody& limb = *figure.limbs[i];
            SCOPED_TRACE(limb.Describe());
            // A failed ASSERT leaves only this helper, so the caller still goes on to its next
            // figure.
            ASSERT_TRUE(limb.IsSleeping());
            // Measures at the centre of the collider, because the limb's own origin is its pivot.
            const float height =
                limb.GetTransform().TransformPoint(limb.GetComponent<Collider>()->Center()).y;
            ASSERT_THAT(height, testing::AllOf(testing::Gt(0.0f), testing::Lt(1.0f)));
            // Limb 0 is left out because it does not hang from another limb.
            if (i > 0) {
                ASSERT_THAT(limb.GetTransform().LocalPosition(), IsNear(Figure::LIMBS[i].pivot, 0.06f));
            }
        }
    }
};

TEST_F(RagdollTest, ACrowdComesToRestInOnePieceOnTheFloor) {
    const std::vector<Figure> crowd = KnockDown(10, 120);
    RunSeconds(5);
    for (const Figure& figure : crowd) ExpectAtRestInOnePiece(figure);
}

TEST_F(RagdollTest, AFigureThatGoesLimpStandingStraightCollapses) {
    Figure::AddFloor();
    const Figure figure({});
    figure.Fall();
    RunSeconds(5);
    ExpectAtRestInOnePiece(figure);
}

TEST_F(RagdollTest, AHardPushOnOneLimbCarriesTheWholeFigureWithoutStretchingIt) {
    const Figure figure({});
    figure.Fall();
    figure.limbs[0]->AddImpulse({250, 0, 0});
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        // Checked in each frame, as a joint could stretch for a moment and recover before the end.
        ASSERT_THAT(figure.limbs[7]->GetTransform().LocalPosition(), IsNear(Figure::LIMBS[7].pivot, 0.1f));
    }
    float momentum = 0.0f;
    // The joints only pass momentum between limbs and gravity does not act along x, so the sum
    // must stay close to the impulse of 250.
    for (const Ref<Rigidbody>& limb : figure.limbs) momentum += limb->Mass() * limb->Velocity().x;
    EXPECT_NEAR(momentum, 250.0f, 15.0f);
}

TEST_F(RagdollTest, AHardPushOffCentreMakesTheFigureTumble) {
    const Figure figure({});
    figure.Fall();
    const Rigidbody& head = *figure.limbs[2];
    figure.limbs[2]->AddImpulse({100, 0, 0});
    RunSeconds(0.25);
    const Vector3 spine = PositionOf(head) - PositionOf(*figure.limbs[0]);
    // The line from limb 0 to the head must have tipped more than about 63 degrees from upright.
    EXPECT_GT(spine.x, 2.0f * spine.y);
}

TEST_F(RagdollTest, TheSameRunEndsTheSame) {
    const auto run = [&] {
        const std::vector<Figure> crowd = KnockDown(5, 120);
        RunSeconds(1.5);
        std::vector<Vector3> positions;
        for (const Figure& figure : crowd) positions.push_back(PositionOf(*figure.limbs.back()));
        return positions;
    };
    const std::vector<Vector3> first = run();
    Relaunch();
    // Compared without a tolerance: after a relaunch the run must repeat exactly.
    EXPECT_EQ(run(), first);
}

TEST_F(RagdollTest, ACrushedFigureSettlesWhereItIsWhetherStandingOrFallen) {
    Figure::AddFloor();
    // With no delay the figure is crushed while it still stands; after two seconds it is already
    // down.
    for (const double delay : {0.0, 2.0}) {
        for (const Vector3& scale : {Vector3(1, 0.2f, 1), Vector3(0.2f, 1, 1.25f)}) {
            const Figure figure({});
            figure.Pose(1);
            figure.Fall();
            RunSeconds(delay);
            figure.root->GetTransform().SetLocalScale(scale);
            for (int frame = 0; frame < 240; ++frame) {
                RunFrames();
                // Watched throughout the 240 frames, so that a figure flung away by the sudden
                // overlap is caught even if it were to settle later.
                ASSERT_LT(glm::length(PositionOf(*figure.limbs[0])), 1.5f);
            }
            EXPECT_TRUE(figure.limbs[0]->IsSleeping());
            for (const Ref<Rigidbody>& limb : figure.limbs) {
                EXPECT_LT(glm::distance(PositionOf(*limb), PositionOf(*figure.limbs[0])), 1.2f);
                EXPECT_GT(PositionOf(*limb).y, -0.1f);
            }
        }
    }
}

TEST_F(RagdollTest, TurnedBackIntoTriggersItFallsThroughTheFloorInOnePiece) {
    const Figure figure = KnockDown(1, 0).front();
    RunSeconds(3);
    // Triggers are not held up by the floor. The push that follows is sideways, so the drop must
    // come from gravity.
    for (const Ref<Rigidbody>& limb : figure.limbs) limb->GetComponent<Collider>()->SetIsTrigger(true);
    figure.limbs[0]->AddImpulse({20, 0, 0});
    RunSeconds(1);
    EXPECT_LT(PositionOf(*figure.limbs[2]).y, -3.0f);
    EXPECT_THAT(figure.limbs[1]->GetTransform().LocalPosition(), IsNear(Figure::LIMBS[1].pivot, 0.05f));
}

TEST_F(RagdollTest, LimitsCountFromTheRestPoseAndAnchorsFollowScale) {
    // Gravity turns this level arm about x, towards positive angles.
    const Ref<SceneObject> post = Spawn(R"({"name": "Post", "scale": 2,
        "components": [{"type": "Rigidbody", "isKinematic": true}], "children": [
        {"name": "Arm", "position": [0, 0, 1], "components": [
            {"type": "Rigidbody", "isKinematic": true}, {"type": "SphereCollider", "radius": 0.5},
            {"type": "RagdollJoint", "anchor": [0, 0, -1], "minAngles": [-60, 0, 0], "maxAngles": [30, 0, 0]}]}]})");
    Transform& arm = *post->GetTransform().Find("Arm");
    // The arm starts 50 degrees above level, within its limits. These count from the pose in which
    // it was created, so it must stop at 30; counted from here, it would stop at -20.
    arm.SetLocalEulerAngles({-50, 0, 0});
    // Moves the arm along with its turn, so that its anchor stays at the origin of the post.
    arm.SetLocalPosition(arm.LocalRotation() * Axis::FORWARD);
    arm.GetComponent<Rigidbody>()->SetIsKinematic(false);
    RunSeconds(3);
    // The arm is 1 long in local units and 2 under the scale of the post, so it ends at about (0,
    // -1, 1.73).
    EXPECT_THAT(arm.Position(), IsNear(Euler({30, 0, 0}) * Vector3(0, 0, 2), 0.05f));

    // Without the body that held it, the arm must fall freely.
    post->GetComponent<Rigidbody>()->Destroy();
    RunSeconds(1);
    EXPECT_LT(arm.Position().y, -4.0f);
}

TEST_F(RagdollTest, AnyPartMayBeDestroyedInFlight) {
    const std::vector<Figure> crowd = KnockDown(2, 50);
    RunStep();
    // The first figure loses a body, a whole object, a collider and its freedom to move between
    // two steps, and is then switched off. The second one must come to rest undisturbed.
    crowd[0].limbs[1]->Destroy();
    crowd[0].limbs[7]->GetObject().Destroy();
    crowd[0].limbs[9]->GetComponent<Collider>()->Destroy();
    crowd[0].limbs[0]->SetIsKinematic(true);
    RunStep();
    crowd[0].root->GetObject().SetActive(false);
    RunSeconds(4);
    ExpectAtRestInOnePiece(crowd[1]);
}

TEST_F(RagdollTest, AJointWithNothingToHoldIsAnError) {
    // There is no parent whose body the joint could attach to.
    Add("Loose", {}, R"({"type": "Rigidbody"}, {"type": "RagdollJoint"})");
    RunStep();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("a joint needs")));
}

}  // namespace
}  // namespace Engine
