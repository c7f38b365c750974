/*
 * Plays JSON clips through an Animation component on a small spawned tree and checks what the
 * clips leave behind on it. A test calls Load first, which writes the clip, spawns Root, Arm and
 * Bulb, and fills player and lamp; until then both are unset. Tracks and calls reach Lamp through
 * the names it reflects, and its notes keep the order in which calls arrived.
 */
#include "engine/animation/animation.h"

#include "engine/core/errors.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Lamp : Component {
    static void Reflect(Type<Lamp>& type) {
        type.Field("color", &Lamp::color);
        type.Field("power", &Lamp::power);
        type.Method("Ring", &Lamp::Ring);
    }
    void Ring(int note) { notes.push_back(note); }

    Color color = Colors::RED;
    float power = 0.0f;
    std::vector<int> notes;
};

class AnimationTest : public EngineTest {
protected:
    // The spawned JSON names Lamp as a component type, so it is registered before any Load.
    AnimationTest() { Registry::Add<Lamp>(Module::Game); }

    void Load(const std::string& clip) {
        WriteData("clips/test/A_Test.json", clip);
        const auto root = Spawn(R"({ "name": "Root", "position": [1, 2, 3],
            "components": [{ "type": "Animation", "clip": "test/A_Test" }],
            "children": [{ "name": "Arm", "children": [
                { "name": "Bulb", "rect": { "anchoredPosition": [7, 0] }, "components": [{ "type": "Lamp" }] }] }] })");
        player = root->GetComponent<Animation>();
        lamp = root->GetComponentInChildren<Lamp>();
    }

    Ref<Animation> player;
    Ref<Lamp> lamp;
};

TEST_F(AnimationTest, DrivesPosesAndFieldsAndHoldsTheirEnd) {
    Load(R"({ "ease": "Linear", "tracks": {
        "position.y": [[0, 0], [1, 10]],
        "Arm:rotation": [[0, [0, 0, 0]], [1, [0, 180, 0]]],
        "Arm:scale": [[0, 0], [1, [2, 4, 6]]],
        "Bulb:anchoredPosition.y": [[0, 0], [1, 100, "InQuad"]],
        "Arm/Bulb:Lamp.color.a": [[0, 1], [1, 0]],
        "Bulb:Lamp.power": 9,
        "Bulb:active": [[0, true], [0.9, false]] } })");
    const Transform& arm = player->GetTransform().Child(0);

    RunSeconds(0.5);
    EXPECT_THAT(player->GetTransform().LocalPosition(), IsNear(Vector3(1, 5, 3), 1e-3));
    // Halfway from 0 to 180 degrees about y is 90, which turns forward to the right.
    EXPECT_THAT(arm.Forward(), IsNear(Axis::RIGHT, 1e-3));
    // The first key is the single number 0, which stands for all three axes, so the midpoint is
    // half of (2, 4, 6).
    EXPECT_THAT(arm.LocalScale(), IsNear(Vector3(1, 2, 3), 1e-3));
    // InQuad at 0.5 gives 0.25, hence 25 of 100; x keeps the 7 it was spawned with, because the
    // track drives y alone.
    EXPECT_THAT(lamp->GetRect().AnchoredPosition(), IsNear(Vector2(7, 25), 1e-2));
    EXPECT_NEAR(lamp->color.a, 0.5f, 1e-3);
    EXPECT_EQ(lamp->power, 9.0f);
    EXPECT_TRUE(lamp->GetObject().ActiveSelf());
    EXPECT_TRUE(player->IsPlaying("A_Test"));

    // At 1.1 s the clip is past its last key. Bulb went inactive at 0.9, yet its alpha still has
    // to arrive at 0, so tracks go on writing to an inactive object.
    RunSeconds(0.6);
    EXPECT_EQ(lamp->color, (Color{1, 0, 0, 0}));
    EXPECT_FALSE(lamp->GetObject().ActiveSelf());
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationTest, MakesEachCallOnceAPass) {
    Load(R"({ "loop": true, "length": 0.5, "calls": [[0.3, "Lamp.Ring", 2], [0, "Bulb:Lamp.Ring", 1]] })");
    // Passes start at 0, 0.5 and 1.0, and the third is cut off before its 0.3 mark. Calls come in
    // order of time, not in the order the clip lists them.
    RunSeconds(1.1);
    EXPECT_THAT(lamp->notes, ElementsAre(1, 2, 1, 2, 1));
}

TEST_F(AnimationTest, StartsWhenEnabledAndWhereItIsTold) {
    Load(
        R"({ "ease": "Linear", "tracks": { "Bulb:Lamp.power": [[0, 0], [2, 2]] }, "calls": [[2, "Lamp.Ring", 1]] })");
    player->SetTime("A_Test", 1.0f);
    RunSeconds(0.5);
    EXPECT_NEAR(lamp->power, 1.5f, 1e-3);

    player->GetObject().SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    // Enabling restarts the clip and applies its first pose at once: power is 0 before another
    // frame has run.
    player->GetObject().SetActive(true);
    EXPECT_EQ(lamp->power, 0.0f);
    // The first run stopped at 1.5, short of the call at 2. This one passes the end, where a call
    // on the very last moment still counts.
    RunSeconds(3.0);
    EXPECT_THAT(lamp->notes, ElementsAre(1));
    EXPECT_THROW(player->Play("A_Other"), std::invalid_argument);
}

TEST_F(AnimationTest, ATrackThatFindsNothingEndsTheRun) {
    Load(R"({ "tracks": { "Bulb:Lamp.watts": 1, "Leg:scale": 1 } })");
    RunFrames(3);
    EXPECT_TRUE(App().HasFailed());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::ContainsRegex("^clips/.*A_Test.json: /.*: tracks.watts")));
}

TEST_F(AnimationTest, OutlivesItsTargets) {
    Load(R"({ "loop": true, "tracks": { "Bulb:scale": [[0, 1], [1, 2]] } })");
    RunFrames(3);
    // The looping clip keeps its track for Bulb, so the next frames run with a target that is
    // gone.
    lamp->GetObject().Destroy();
    RunFrames(3);
}

TEST_F(AnimationTest, RefusesBrokenClips) {
    for (const char* json :
         {R"({ "tracks": { "Nothing.x": 1 } })", R"({ "tracks": { "scale": [[1, 0], [0, 1]] } })",
          R"({ "tracks": { "scale": [1, 2, 3, 4, 5] } })", R"({ "calls": [[0, "Lamp.Ring"]] })"}) {
        WriteData("clips/broken.json", json);
        EXPECT_THROW(Resources::Load<AnimationClip>("broken"), LoadError) << json;
    }
}

}  // namespace
}  // namespace Engine
