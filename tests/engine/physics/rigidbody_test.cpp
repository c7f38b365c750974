/*
 * Checks how rigid bodies fall, sleep, wake and follow scripts, and what raycasts find. The tests
 * set up a scene, let simulated time pass and compare positions with values worked out from sizes,
 * scales and gravity. Steps last 0.02 seconds and frames a sixtieth, so what is shown in a frame
 * lies between steps. Further tests feed in numbers and data that must be refused or survived, and
 * the raycast tests query the scene without running a step first.
 */
#include "engine/core/errors.h"
#include "engine/render/mesh.h"
#include "physics_test.h"

namespace Engine {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, EveryShapeFallsAndSleepsAtItsScaledHeight) {
    // The expected heights come from the scale (1, 2, 3) set below. The sphere takes the largest
    // factor: 0.25 * 3 = 0.75. The first box is 0.5 high from its centre and its offset doubles to
    // 2, giving 2.5. The capsule lies along z, so its radius grows by the larger of x and y: 0.2 *
    // 2 = 0.4. The pair of boxes stands 1 above the floor.
    const std::pair<std::string, float> cases[] = {
        {R"({"type": "SphereCollider", "radius": 0.25})", 0.75f},
        {R"({"type": "BoxCollider", "size": [1, 0.5, 1], "center": [0, -1, 0]})", 2.5f},
        {R"({"type": "CapsuleCollider", "radius": 0.2, "height": 1, "direction": "Z"})", 0.4f},
        {R"({"type": "BoxCollider", "center": [-1, 0, 0]}, {"type": "BoxCollider", "center": [1, 0, 0]})",
         1.0f},
    };
    Figure::AddFloor();
    for (const auto& [colliders, height] : cases) {
        SceneObject& object = Add("Body", {0, 4, 0}, R"({"type": "Rigidbody"}, )" + colliders);
        object.GetTransform().SetLocalScale({1, 2, 3});
        RunSeconds(4);
        EXPECT_NEAR(object.GetTransform().Position().y, height, 0.03f) << colliders;
        EXPECT_TRUE(object.GetComponent<Rigidbody>()->IsSleeping()) << colliders;
        // Clears the floor for the next shape, which drops at the same spot.
        object.Destroy();
    }
}

TEST_F(RigidbodyTest, ImpulsesMoveOnlyDynamicBodiesAndTheShownMotionIsEven) {
    Rigidbody& ball = AddBall({});
    ball.SetUseGravity(false);
    ball.SetMass(2);
    ball.SetIsKinematic(true);
    // This impulse must be dropped, not saved up for the moment when the body turns dynamic.
    ball.AddImpulse({0, 50, 0});
    ball.SetIsKinematic(false);
    ball.AddImpulse({12, 0, 0});
    RunFrames(5);
    // The impulse of 12 on a mass of 2 gives a speed of 6.
    EXPECT_THAT(ball.Velocity(), IsNear(Vector3(6, 0, 0), 1e-4f));
    for (int frame = 0; frame < 12; ++frame) {
        const Vector3 before = PositionOf(ball);
        RunFrames();
        // A speed of 6 is 0.1 per frame. Showing bare step positions would give 0.12 in some
        // frames and nothing in others.
        EXPECT_THAT(PositionOf(ball) - before, IsNear(Vector3(0.1f, 0, 0), 1e-3f));
    }
}

TEST_F(RigidbodyTest, AScriptMovesAndTurnsABodyEveryFrameWithoutSlowingItsFall) {
    Rigidbody& steered = AddBall({0, 50, 0});
    Rigidbody& free = AddBall({-5, 50, 0});
    for (int frame = 0; frame < 60; ++frame) {
        steered.GetTransform().SetForward(Axis::RIGHT);
        // Adds up to 3 units over 60 frames. Writing the position, height included, must not reset
        // the falling speed, which is why the other ball serves as a measure.
        steered.GetTransform().SetPosition(PositionOf(steered) + steered.GetTransform().Forward() * 0.05f);
        RunFrames();
    }
    EXPECT_NEAR(PositionOf(free).y, 50 - 9.81f / 2, 0.2f);
    EXPECT_THAT(PositionOf(steered), IsNear(Vector3(3, PositionOf(free).y, 0), 1e-3f));
    EXPECT_THAT(steered.GetTransform().Forward(), IsNear(Axis::RIGHT, 1e-3f));
}

TEST_F(RigidbodyTest, ADynamicBodyIgnoresItsAncestorsAndAKinematicOneFollowsThem) {
    struct Mover : Component {
        void Update() override { GetTransform().SetPosition(GetTransform().Position() + Axis::RIGHT); }
    };
    Figure::AddFloor();
    Rigidbody& ball = AddBall({0, 0.5f, 0});
    // The parent moves by one unit per frame. The dynamic ball must neither follow it nor wake;
    // once kinematic it follows, by 3 units in 3 frames.
    ball.GetTransform().SetParent(Spawn<Mover>()->GetTransform());
    RunSeconds(1);
    const Vector3 rest = PositionOf(ball);
    RunFrames(7);
    EXPECT_TRUE(ball.IsSleeping());
    EXPECT_THAT(PositionOf(ball), IsNear(rest, 1e-4f));

    ball.SetIsKinematic(true);
    RunFrames(3);
    EXPECT_THAT(PositionOf(ball), IsNear(rest + Vector3(3, 0, 0), 1e-4f));
}

TEST_F(RigidbodyTest, ASleepingBodyWakesWhenStruckOrWhenItsFloorGoes) {
    SceneObject& floor = Figure::AddFloor();
    Rigidbody& struck = AddBall({0, 0.5f, 0});
    Rigidbody& resting = AddBall({0, 0.5f, 10});
    Transform& ram =
        Add("Ram", {-2, 0.5f, 0}, R"({"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"})")
            .GetTransform();
    RunSeconds(1);
    ASSERT_TRUE(struck.IsSleeping());

    // The ram covers 0.1 per frame, a speed of 6. Its face starts 1 unit from the ball and so
    // reaches it about halfway through.
    for (int frame = 0; frame < 20; ++frame) {
        ram.SetPosition(ram.Position() + Vector3(0.1f, 0, 0));
        RunFrames();
    }
    EXPECT_GT(struck.Velocity().x, 3.0f);
    ASSERT_TRUE(resting.IsSleeping());

    // The top of the floor is now at -2, so the ball has to wake, drop and rest at -1.5.
    floor.GetTransform().SetPosition({0, -2.25f, 0});
    RunSeconds(2);
    EXPECT_NEAR(PositionOf(resting).y, -1.5f, 0.03f);
    floor.Destroy();
    RunSeconds(1);
    EXPECT_LT(PositionOf(resting).y, -5.0f);
}

TEST_F(RigidbodyTest, AFastSmallBodyDoesNotPassThroughTheFloor) {
    Figure::AddFloor();
    Rigidbody& ball = AddBall({0, 5.3f, 0});
    ball.GetTransform().SetLocalScale(Vector3(0.2f));
    // At this speed the ball covers 1.6 per step, eight times its diameter. Checked at the steps
    // alone it would go from about 0.5 to -1.1 and could miss the floor.
    ball.SetVelocity({0, -80, 0});
    RunSeconds(1);
    EXPECT_NEAR(PositionOf(ball).y, 0.1f, 0.03f);
}

TEST_F(RigidbodyTest, BadNumbersAreRefusedOrOutlived) {
    Figure::AddFloor();
    Rigidbody& ball = AddBall({0, 0.5f, 0});
    EXPECT_THROW(ball.SetMass(0), ValueError);
    EXPECT_THROW(ball.AddImpulse({NOT_A_NUMBER, 0, 0}), ValueError);
    // The same kind of bad value coming from data is reported as a LoadError instead of a
    // ValueError.
    EXPECT_THROW(Add("Heavy", {}, R"({"type": "Rigidbody", "mass": -1})"), LoadError);

    const float infinity = std::numeric_limits<float>::infinity();
    for (const float bad : {NOT_A_NUMBER, infinity, 1e30f, 0.0f}) {
        for (
            const char* components : {
                R"({"type": "BoxCollider"})",
                R"({"type": "CapsuleCollider", "isTrigger": true}, {"type": "Rigidbody", "isKinematic": true})",
                R"({"type": "BoxCollider"}, {"type": "SphereCollider"}, {"type": "Rigidbody"})",
                R"({"type": "BoxCollider2D"}, {"type": "Rigidbody2D"})",
            }) {
            // This object has the bad position from the start. The other one joins the simulation
            // in good order and goes bad later, in scale, then in angles and position.
            Transform& early = Add("Early", Vector3(bad) + Vector3(9, 0, 0), components).GetTransform();
            Transform& late = Add("Late", {20, 1, 0}, components).GetTransform();
            late.GetObject().AddComponent<ContactLog>();
            RunStep();
            late.SetLocalScale(Vector3(bad));
            RunStep();
            late.SetLocalEulerAngles(Vector3(bad));
            late.SetLocalPosition(Vector3(bad) + Vector3(20, 0, 0));
            RunStep();
            Physics::Raycast({{20, 5, 0}, -Axis::UP});
            early.GetObject().Destroy();
            late.GetObject().Destroy();
        }
    }
    // A position that is not a number must leave the ball where it was. Its height also shows that
    // the bodies above did not upset the rest of the scene.
    ball.GetTransform().SetPosition(Vector3(NOT_A_NUMBER));
    RunStep();
    EXPECT_THAT(PositionOf(ball), IsNear(Vector3(0, 0.5f, 0), 0.03f));
}

TEST_F(RigidbodyTest, ALayerTableWithAnUnknownLayerIsALoadError) {
    // A lone raycast is enough to bring the error out, without a step.
    WriteData("settings/physics.json", R"({"ignores": {"Ghosts": ["World"]}})");
    EXPECT_THROW(Physics::Raycast({}), LoadError);
}

using RaycastTest = PhysicsTest;

TEST_F(RaycastTest, FindsTheNearestSolidColliderWithinReachWithoutAStep) {
    Add("Far", {0, 0, 9}, R"({"type": "SphereCollider"})");
    SceneObject& near = Add("Near", {0, 0, 5}, R"({"type": "BoxCollider", "size": 2})");
    Add("Trigger", {0, 0, 2}, R"({"type": "BoxCollider", "isTrigger": true})");

    // The default ray starts at the origin and points along z. It passes through the trigger at 2
    // and stops at the near face of the box, at 5 - 1 = 4.
    const std::optional<RaycastHit> hit = Physics::Raycast({});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near.GetComponent<Collider>());
    EXPECT_THAT(hit->point, IsNear(Vector3(0, 0, 4), 0.01f));
    EXPECT_THAT(hit->normal, IsNear(Vector3(0, 0, -1), 0.01f));
    EXPECT_FALSE(Physics::Raycast({}, 3.9f));
    EXPECT_FALSE(Physics::Raycast({{}, Vector3(NOT_A_NUMBER)}));

    // With the box out of the way, the ray reaches the sphere behind it at 9 - 0.5 = 8.5. No step
    // has run, so the query itself must take in the move.
    near.GetTransform().SetPosition({5, 0, 5});
    EXPECT_NEAR(Physics::Raycast({}).value().distance, 8.5f, 0.01f);
}

TEST_F(RaycastTest, AMeshColliderCarriesBodiesStopsRaysAndFollowsItsMesh) {
    const auto mesh = std::make_shared<Mesh>();
    const Ref<MeshCollider> ground = Spawn<MeshCollider>();
    ground->GetTransform().SetLocalScale({10, 2, 10});
    ground->SetSharedMesh(mesh);
    const Ray down{{3, 10, 0}, -Axis::UP};
    // The mesh is still empty, which must count as nothing to hit.
    EXPECT_FALSE(Physics::Raycast(down));

    mesh->SetVertices({{-1, 1, -1}, {0, 1, 1}, {1, 1, -1}});
    mesh->SetTriangles({0, 1, 2});
    // Sets the same mesh again after it was filled, so that the collider takes on the new
    // triangles.
    ground->SetSharedMesh(mesh);
    // The scale lifts the sheet from 1 to 2, so the ray from 10 travels 8. The ball below rests at
    // 2 + 0.5 for the same reason.
    EXPECT_NEAR(Physics::Raycast(down).value().distance, 8.0f, 1e-3f);

    Rigidbody& ball = AddBall({0, 4, 0});
    RunSeconds(2);
    EXPECT_NEAR(PositionOf(ball).y, 2.5f, 0.03f);
}

}  // namespace
}  // namespace Engine
