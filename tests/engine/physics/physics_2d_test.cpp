/*
 * Runs 2D bodies against an edge line and a trigger, and checks where they end up or how fast they
 * move. The first test changes the line and the bodies while others rest on them, so stale shapes
 * or bodies that fail to wake would show. The second applies a force from a stay callback and
 * compares the speed with the one expected from mass and time.
 */
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "physics_test.h"

namespace Engine {
namespace {

using Physics2DTest = PhysicsTest;

TEST_F(Physics2DTest, BodiesRestOnALineUntilItsPointsChange) {
    const Ref<EdgeCollider2D> line = Spawn<EdgeCollider2D>();
    line->GetTransform().SetLocalScale({2, 2, 1});
    // The repeated point and the one that is not a number must not spoil the line. Its height of 1
    // is doubled by the scale, so a disc of radius 0.5 rests at 2.5. The disc's z of 7 must stay
    // as it is.
    line->SetPoints({{-3, 1}, {-3, 1}, {NOT_A_NUMBER, 0}, {0.3f, 1}, {3, 1}});
    Transform& disc =
        Add("Disc", {4, 4, 7}, R"({"type": "Rigidbody2D"}, {"type": "CircleCollider2D"})").GetTransform();
    Transform& box =
        Add("Box", {-2, 4, 0}, R"({"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [1, 3]})")
            .GetTransform();
    // Tilted by 70 degrees, the tall box tips over onto its long side. Its right axis then points
    // up and its centre is half its width above the line.
    box.SetEulerAngles({0, 0, 70});
    RunSeconds(3);
    EXPECT_THAT(disc.Position(), IsNear(Vector3(4, 2.5f, 7), 0.03f));
    EXPECT_NEAR(box.Position().y, 2.5f, 0.03f);
    EXPECT_THAT(box.Right(), IsNear(Axis::UP, 0.01f));

    box.SetPosition({4, 4, 0});
    disc.GetComponent<Rigidbody2D>()->Destroy();
    // Two equal points leave no line to stand on. The box is held by the disc instead, whose top
    // is at 3, which puts its centre at 3.5.
    line->SetPoints({{0, 0}, {0, 0}});
    RunSeconds(0.7);
    EXPECT_THAT(box.Position(), IsNear(Vector3(4, 3.5f, 0), 0.05f)) << "it lies on the disc, now static";
    disc.GetObject().Destroy();
    RunSeconds(1);
    EXPECT_LT(box.Position().y, 0.0f);
}

TEST_F(Physics2DTest, ATriggerCanPushWhatStaysInItAtEveryStep) {
    struct Wind : Component, ContactListener2D {
        void OnTriggerStay2D(Collider2D& other) override { other.AttachedBody()->AddForce({0, 8}); }
    };
    // Reaches to x = 10, so the disc at 11 with a radius of 0.5 stays outside.
    SceneObject& zone = Add("Zone", {}, R"({"type": "BoxCollider2D", "isTrigger": true, "size": 20})");
    zone.AddComponent<Wind>();
    const auto addDisc = [&](Vector3 position) {
        return Add("Disc", position, R"({"type": "Rigidbody2D", "mass": 2, "gravityScale": 0},
                                        {"type": "CircleCollider2D"})")
            .GetComponent<Rigidbody2D>();
    };
    const Ref<Rigidbody2D> inside = addDisc({});
    const Ref<Rigidbody2D> outside = addDisc({11, 0, 0});
    const Ref<Rigidbody2D> unmet = addDisc({5, 0, 0});
    unmet->GetObject().SetLayer(Layers::Get("Lens"));
    RunSeconds(1);
    // A force of 8 on a mass of 2 for one second gives a speed of 4. A single push on entry would
    // give about 0.08.
    EXPECT_THAT(inside->Velocity(), IsNear(Vector2(0, 4), 0.2f));
    EXPECT_EQ(outside->Velocity(), Vector2());
    EXPECT_EQ(unmet->Velocity(), Vector2());
}

}  // namespace
}  // namespace Engine
