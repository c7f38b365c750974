#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/resources.h"
#include "math/physics/jellyfier.h"
#include "math/physics/rotator.h"
#include "support/engine_test.h"

namespace Orvane::PhysicsTools {
namespace {

class JellyTest : public EngineTest {
protected:
    JellyTest() { RunFrames(); }

    /// How far the most displaced vertex is from the shared mesh, which must stay as it is.
    float Deformation() const {
        const auto& rest = Resources::Load<Mesh>("cube")->Vertices();
        const auto& now = jelly->GetComponent<MeshFilter>()->mesh->Vertices();
        float farthest = 0.0f;
        for (std::size_t i = 0; i < rest.size(); ++i)
            farthest = std::max(farthest, glm::distance(rest[i], now[i]));
        return farthest;
    }

    Ref<Jellyfier> jelly = Spawn(R"({ "components": [
        { "type": "MeshFilter", "mesh": "cube" }, { "type": "BoxCollider" }, { "type": "Jellyfier" } ] })")
                               ->GetComponent<Jellyfier>();
};

TEST_F(JellyTest, AVertexIsPushedAwayAndDamped) {
    const float dt = Time::Delta();
    jelly->GetTransform().SetPosition({5, 0, 0});
    JellyVertex vertex{0, {1, 0, 0}, {2, 0, 0}};
    vertex.ApplyPressureToVertex(jelly->GetTransform(), {7, 0, 0}, 10);
    EXPECT_EQ(vertex.GetCurrentVelocity(), Vector3());
    vertex.ApplyPressureToVertex(jelly->GetTransform(), {7, -2, 0}, 10);
    vertex.UpdateVelocity(3);
    EXPECT_THAT(vertex.GetCurrentVelocity(), IsNear(Vector3(-3, 2, 0) * dt, 1e-6f));
    vertex.Settle(3 / dt);
    EXPECT_EQ(vertex.GetCurrentVelocity(), Vector3());
}

TEST_F(JellyTest, WobblesUnderTheMouseAndSettles) {
    Spawn(R"({ "position": [0, 0, -5], "components": [{ "type": "Camera" }, { "type": "JellyToucher" }] })");
    Input::QueueMouseMove(Screen::Size() / 2.0f);
    RunSeconds(0.2);
    EXPECT_EQ(Deformation(), 0);
    Input::QueueMouseButton(0, true);
    RunSeconds(0.2);
    EXPECT_GT(Deformation(), 0.02f);
    Input::QueueMouseButton(0, false);
    RunSeconds(3);
    EXPECT_LT(Deformation(), 0.001f);
}

TEST_F(JellyTest, WobblesWhenSomethingLandsOnIt) {
    Spawn(
        R"({ "position": [0, 1.2, 0], "components": [{ "type": "SphereCollider" }, { "type": "Rigidbody" }] })");
    RunSeconds(0.1);
    EXPECT_EQ(Deformation(), 0);
    RunSeconds(0.25);
    EXPECT_GT(Deformation(), 0.002f);
}

using WindTest = EngineTest;

TEST_F(WindTest, PushesOnlyTheBodiesInside) {
    Spawn(R"({ "components": [{ "type": "BoxCollider2D", "size": 10, "isTrigger": true },
                              { "type": "WindZone2D", "m_Angle": 90, "m_Strength": 4 }] })");
    Spawn(R"({ "position": [3, 0, 0], "components": [{ "type": "CircleCollider2D" }] })");
    const auto leafAt = [&](float x) {
        return Spawn(
                   fmt::format(R"({{ "position": [{}, 0, 0], "components": [{{ "type": "CircleCollider2D" }},
                                       {{ "type": "Rigidbody2D", "mass": 2, "gravityScale": 0 }}] }})",
                               x))
            ->GetComponent<Rigidbody2D>();
    };
    const Ref<Rigidbody2D> inside = leafAt(0), outside = leafAt(20);
    RunSeconds(1);
    EXPECT_THAT(inside->Velocity(), IsNear(Vector2(0, 2), 0.13f));
    EXPECT_EQ(outside->Velocity(), Vector2());
}

using RotatorTest = EngineTest;

TEST_F(RotatorTest, TurnsAboutTheWorldsUpAxis) {
    Transform& transform = Spawn<Rotator>()->GetTransform();
    transform.SetEulerAngles({30, 0, 20});
    RunFrames(60);
    EXPECT_THAT(transform.EulerAngles(), IsNear(Vector3(30, 50, 20), 0.01f));
}

}  // namespace
}  // namespace Orvane::PhysicsTools
