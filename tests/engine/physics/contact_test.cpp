/*
 * Checks which contacts reach a ContactListener, in what order and how often. Most tests place
 * limbs around one trigger volume, run a step and compare the lines that its ContactLog wrote down
 * since the last look. Taking the lines empties the log, so each expectation covers just the steps
 * since the one before. The later tests do the same with solid bodies, whose reports also carry
 * points and normals.
 */
#include "engine/render/mesh.h"
#include "physics_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactTest : public PhysicsTest {
protected:
    /// A kinematic trigger, like the limb of a living runner.
    SceneObject& AddLimb(const std::string& name, Vector3 position = {}) {
        return Add(name, position, R"({"type": "Rigidbody", "isKinematic": true, "useGravity": false},
                                      {"type": "SphereCollider", "isTrigger": true})");
    }

    std::vector<std::string> NextContacts() {
        RunStep();
        return log.Take();
    }

    // The box reaches 2 units from the origin along each axis and has no Rigidbody. It is declared
    // before log, which is created on it.
    SceneObject& volume = Add("Volume", {}, R"({"type": "BoxCollider", "isTrigger": true, "size": 4})");
    ContactLog& log = volume.AddComponent<ContactLog>();
};

TEST_F(ContactTest, ATriggerSwitchedOnReportsWhatStandsInsideInOrder) {
    const Ref<Collider> trigger = volume.GetComponent<Collider>();
    trigger->SetEnabled(false);
    AddLimb("First");
    // With a radius of 0.5 this sphere reaches in to x = 1.9, just inside the face at 2.
    AddLimb("Second", {2.4f, 0, 0});
    // The bounds overlap here but the shapes do not: the box corner at (2, 2) is about 0.57 from
    // the centre, more than the radius of 0.5.
    AddLimb("PastTheCorner", {2.4f, 2.4f, 0});
    // Stands right inside but goes unreported, since neither it nor the volume has a body.
    Add("Static", {}, R"({"type": "BoxCollider"})");
    EXPECT_THAT(NextContacts(), IsEmpty());

    trigger->SetEnabled(true);
    EXPECT_THAT(NextContacts(), ElementsAre("enter First", "enter Second"));
    EXPECT_THAT(NextContacts(), IsEmpty());

    // Switching off and on between two steps still counts as leaving and entering again, with the
    // exits reported first.
    trigger->SetEnabled(false);
    trigger->SetEnabled(true);
    EXPECT_THAT(NextContacts(), ElementsAre("exit First", "exit Second", "enter First", "enter Second"));
}

TEST_F(ContactTest, OverlapsFollowTransformsScalesAndLayers) {
    SceneObject& limb = AddLimb("Limb", {5, 0, 0});
    EXPECT_THAT(NextContacts(), IsEmpty());
    // The half width grows from 2 to 6, which takes in the limb at x = 5.
    volume.GetTransform().SetLocalScale({3, 1, 1});
    EXPECT_THAT(NextContacts(), ElementsAre("enter Limb"));
    // Seen from the turned box, the limb lies about 3.54 along both x and z. In z the box reaches
    // only 2, so even the radius of 0.5 does not bridge the gap.
    volume.GetTransform().SetEulerAngles({0, 45, 0});
    EXPECT_THAT(NextContacts(), ElementsAre("exit Limb"));

    volume.SetLayer(Layers::Get("Trap"));
    limb.SetLayer(Layers::Get("Runner"));
    // The limb now sits at the centre of the volume, so from here on the layers alone decide.
    limb.GetTransform().SetPosition({});
    EXPECT_THAT(NextContacts(), IsEmpty());
    limb.SetLayer(Layers::Get("Limb"));
    EXPECT_THAT(NextContacts(), ElementsAre("enter Limb"));
}

TEST_F(ContactTest, AColliderThatTurnsSolidOrDynamicInsideIsReportedAgain) {
    SceneObject& limb = AddLimb("Limb");
    NextContacts();
    // Turning solid, and then dynamic, brings a new enter without an exit before it. The way back,
    // at the end of the test, is silent.
    limb.GetComponent<Collider>()->SetIsTrigger(false);
    EXPECT_THAT(NextContacts(), ElementsAre("enter Limb"));
    limb.GetComponent<Rigidbody>()->SetIsKinematic(false);
    EXPECT_THAT(NextContacts(), ElementsAre("enter Limb"));

    limb.GetComponent<Collider>()->SetIsTrigger(true);
    limb.GetComponent<Rigidbody>()->SetIsKinematic(true);
    EXPECT_THAT(NextContacts(), IsEmpty());
}

TEST_F(ContactTest, BothSidesAndTheBodyAboveHearEvenWhenAddedLate) {
    // The volume no longer has a listener, so the contact must be passed on to the other side by
    // itself.
    log.Destroy();
    SceneObject& body = Add("Body", {9, 0, 0}, R"({"type": "Rigidbody", "isKinematic": true})");
    SceneObject& part = Add("Part", {9, 0, 0}, R"({"type": "SphereCollider", "isTrigger": true})");
    // It overlaps Part, as 0.9 is less than the two radii together, but goes unreported once both
    // belong to one body. After the move its lowest point is at 2.4, clear of the volume.
    SceneObject& sibling = Add("Sibling", {9, 0.9f, 0}, R"({"type": "SphereCollider"})");
    RunStep();
    part.GetTransform().SetParent(body.GetTransform());
    sibling.GetTransform().SetParent(body.GetTransform());
    ContactLog& bodyLog = body.AddComponent<ContactLog>();
    ContactLog& partLog = part.AddComponent<ContactLog>();

    body.GetTransform().SetPosition({0, 2, 0});
    RunStep();
    EXPECT_THAT(bodyLog.Take(), ElementsAre("enter Volume"));
    EXPECT_THAT(partLog.Take(), ElementsAre("enter Volume"));
}

TEST_F(ContactTest, ACallbackMayThrowOrChangeAnything) {
    SceneObject& first = AddLimb("First");
    SceneObject& second = AddLimb("Second");
    AddLimb("Third");
    log.onEnter = [&](Collider& other) {
        // Callbacks see the length of a physics step, not that of a frame.
        EXPECT_FLOAT_EQ(Time::Delta(), 0.02f);
        if (other.GetObject().name != "First") return;
        // The reaction to First destroys it, switches off Second before its turn, and adds a
        // component to the object being notified. Third must still be reported, in spite of the
        // exception.
        first.Destroy();
        second.SetActive(false);
        volume.AddComponent<Component>();
        throw std::runtime_error("broken reaction");
    };
    RunStep();
    EXPECT_THAT(NextContacts(), ElementsAre("enter First", "enter Third"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken reaction")));
}

TEST_F(ContactTest, ATriggerMeetsTheTrianglesOfAMesh) {
    const auto mesh = std::make_shared<Mesh>();
    // The long edge runs along x + y = 8, while the box corner reaches a sum of 4, so only the
    // bounds overlap. After the move by -3 on both axes the edge lies at 2 and the corner pokes
    // through.
    mesh->SetVertices({{9, -1, 0}, {-1, 9, 0}, {9, 9, 0}});
    mesh->SetTriangles({0, 1, 2});
    SceneObject& sheet = Add("Sheet", {}, R"({"type": "Rigidbody", "isKinematic": true})");
    sheet.AddComponent<MeshCollider>().SetSharedMesh(mesh);
    EXPECT_THAT(NextContacts(), IsEmpty());
    sheet.GetTransform().SetPosition({-3, -3, 0});
    EXPECT_THAT(NextContacts(), ElementsAre("enter Sheet"));
}

TEST_F(ContactTest, ACollisionIsReportedOnceWithItsPointsAndLastsThroughSleep) {
    ContactLog& floorLog = Figure::AddFloor().AddComponent<ContactLog>();
    Rigidbody& ball = AddBall({10, 1, 0});
    ContactLog& ballLog = ball.GetObject().AddComponent<ContactLog>();
    RunSeconds(2);
    ASSERT_TRUE(ball.IsSleeping());
    // Falling asleep must not end the contact, so no "part" line may follow the hit.
    EXPECT_THAT(ballLog.Take(), ElementsAre("hit Floor"));
    EXPECT_THAT(floorLog.Take(), ElementsAre("hit Ball"));
    EXPECT_THAT(ballLog.lastHit.contacts.at(0).point, IsNear(Vector3(10, 0, 0), 0.1f));
    // The normal points towards the listener: up for the ball, down for the floor.
    EXPECT_THAT(ballLog.lastHit.contacts.at(0).normal, IsNear(Axis::UP, 0.01f));
    EXPECT_THAT(floorLog.lastHit.contacts.at(0).normal, IsNear(-Axis::UP, 0.01f));

    ball.AddImpulse({0, 5, 0});
    RunSeconds(0.2);
    EXPECT_THAT(ballLog.Take(), ElementsAre("part Floor"));
}

TEST_F(ContactTest, ACollisionNamesThePartOfABodyThatWasHit) {
    ContactLog& floorLog = Figure::AddFloor().AddComponent<ContactLog>();
    Spawn(R"({"name": "Body", "position": [10, 1, 0], "components": [{"type": "Rigidbody"}], "children": [
        {"name": "Top", "position": [0, 1, 0], "components": [{"type": "BoxCollider"}]},
        {"name": "Bottom", "components": [{"type": "BoxCollider"}]}]})");
    RunSeconds(1);
    // The floor hears the name of the child whose collider touched it, not that of the Body that
    // carries the Rigidbody.
    EXPECT_THAT(floorLog.Take(), ElementsAre("hit Bottom"));
}

}  // namespace
}  // namespace Engine
