/*
 * Drives an Animator with a controller written as JSON and reads the result mostly from the
 * figure's local position. Each state moves its own axis, Move x, Dance y and Jump z, so a
 * position shows which states are at work and in what proportion. The figure rests at (0, 1, 0),
 * the value an axis returns to when no current state drives it. Parameters set by a test are acted
 * on in the frames it runs afterwards.
 */
#include "engine/animation/animator.h"

#include "engine/core/errors.h"
#include "engine/reflect/json.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

struct Doorman : StateMachineBehaviour {
    static void Reflect(Type<Doorman>& type) { type.Base<StateMachineBehaviour>(); }
    void OnStateEnter(Animator&) override { visits += "in "; }
    void OnStateExit(Animator&) override { visits += "out "; }

    std::string visits;
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // The Jump state names Doorman as a behaviour, so the type is registered before the
        // controller is loaded.
        Registry::Add<Doorman>(Module::Game);
        WriteData("animators/test.json", R"({
            "parameters": [["Speed", "Float"], ["Dancing", "Bool"], ["Jump", "Trigger"]],
            "states": [
              { "name": "Move", "blend": "Speed", "clips": [
                  [0, { "loop": true, "tracks": { "position.x": [[0, 0], [1, 2, "Linear"]] } }],
                  [1, { "loop": true, "tracks": { "position.x": [[0, 0], [3, 6, "Linear"]] } }]],
                "transitions": [{ "to": "Dance", "when": ["Dancing", "Speed < 0.1"], "fade": 0.5 }] },
              { "name": "Dance", "clip": { "name": "A_Dance", "tracks": { "position.y": 11 } },
                "transitions": [{ "to": "Move", "when": ["!Dancing"] }] },
              { "name": "Jump", "clip": { "tracks": { "position.z": [[0, 0], [1, 1, "Linear"]] } }, "speed": 2,
                "behaviours": [{ "type": "Doorman" }], "transitions": [{ "to": "Move", "when": ["Speed > 0.5"] }] } ],
            "anyState": [{ "to": "Jump", "when": ["Jump"] }] })");
        WriteData(
            "templates/figure.json",
            R"({ "position": [0, 1, 0], "components": [{ "type": "Animator", "controller": "test" }] })");
        animator = Instantiate(Resources::LoadTemplate("figure"))->GetComponent<Animator>();
    }

    Vector3 Position() const { return animator->GetTransform().LocalPosition(); }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, BlendsClipsOfDifferentLengthsInStep) {
    // Speed 0.5 weighs the clips of 1 s and 3 s equally, making a shared cycle of 2 s. After 1 s
    // both are halfway, at x 1 and 3, and the mean is 2.
    animator->SetFloat("Speed", 0.5f);
    RunSeconds(1.0);
    EXPECT_THAT(Position(), IsNear(Vector3(2, 1, 0), 1e-3));

    // The disabled second must not count, nor may enabling restart the cycle. 1 + 1.5 = 2.5 s is a
    // quarter into the second cycle: x is 0.5 and 1.5, mean 1. Either mistake would give 3.
    animator->SetEnabled(false);
    RunSeconds(1.0);
    animator->SetEnabled(true);
    RunSeconds(1.5);
    EXPECT_THAT(Position(), IsNear(Vector3(1, 1, 0), 1e-3));
}

TEST_F(AnimatorTest, ARandomStartPutsFiguresOutOfStep) {
    WriteData("templates/walker.json", R"({ "components": [{ "type": "Animator", "controller": { "states": [
        { "randomStart": true, "clip": { "tracks": { "position.x": [[0, 0], [9, 9, "Linear"]] } } }] } }] })");
    const Ref<SceneObject> first = Instantiate(Resources::LoadTemplate("walker"));
    const Ref<SceneObject> second = Instantiate(Resources::LoadTemplate("walker"));
    // Both figures come from one template and run the same frames, so only the random start can
    // set them apart.
    RunFrames();
    EXPECT_NE(first->GetTransform().Position(), second->GetTransform().Position());
}

TEST_F(AnimatorTest, FadesWhenEveryConditionHoldsAndReturnsToRest) {
    animator->SetBool("Dancing", true);
    // Dancing holds but "Speed < 0.1" does not, and a transition needs all its conditions.
    animator->SetFloat("Speed", 1.0f);
    RunFrames();
    EXPECT_EQ(animator->StateName(), "Move");

    animator->SetFloat("Speed", 0.0f);
    // Half of the 0.5 s fade has passed. Move has no track for y, so the rest value 1 is mixed
    // with Dance's 11, giving 6.
    RunSeconds(0.25);
    EXPECT_NEAR(Position().y, 6.0f, 1e-3);
    RunSeconds(0.3);
    EXPECT_EQ(Position(), Vector3(0, 11, 0));

    // The way back has no fade, so y is at rest again straight away.
    animator->SetBool("Dancing", false);
    RunFrames();
    EXPECT_EQ(Position().y, 1.0f);
}

TEST_F(AnimatorTest, TakesATriggerOnceAndTellsTheStatesBehaviours) {
    animator->SetTrigger(Animator::StringToHash("Jump"));
    // At speed 2, a quarter second plays half of the one-second clip.
    RunSeconds(0.25);
    EXPECT_NEAR(Position().z, 0.5f, 1e-3);
    // Taking the transition uses up the trigger.
    EXPECT_FALSE(animator->GetBool("Jump"));
    animator->SetFloat("Speed", 1.0f);
    RunFrames();
    EXPECT_EQ(animator->StateName(), "Move");
    EXPECT_EQ(dynamic_cast<Doorman&>(*animator->Behaviours().at(0)).visits, "in out ");

    // With Speed still at 1, Jump's own transition would lead back to Move.
    animator->SetFloat("Speed", 0.0f);
    // Starts at 0.4 of the clip; 0.1 s at speed 2 adds 0.2, giving 0.6.
    animator->Play("Jump", 0.4f);
    RunSeconds(0.1);
    EXPECT_NEAR(Position().z, 0.6f, 1e-3);
}

TEST_F(AnimatorTest, PlaysAnOverrideInPlaceOfAClip) {
    animator->overrides = std::make_shared<ClipOverrides>();
    // The key is the name of the clip, A_Dance, not that of the state, Dance.
    ReadValue((*animator->overrides)["A_Dance"], Json::Parse(R"({ "tracks": { "position.y": 4 } })"));
    // Without this the "!Dancing" transition would leave Dance again.
    animator->SetBool("Dancing", true);
    animator->Play("Dance");
    RunFrames();
    EXPECT_EQ(Position().y, 4.0f);
}

TEST_F(AnimatorTest, RefusesWhatItsControllerLacks) {
    // An unknown parameter only warns, while an unknown state throws.
    animator->SetFloat("Height", 1.0f);
    EXPECT_EQ(TakeWarnings().size(), 1u);
    EXPECT_THROW(animator->Play("Fly"), ValueError);

    for (const char* transition :
         {R"("to": "B")", R"("to": "A", "when": ["Q"])", R"("to": "A", "when": ["P ~ 1"])"}) {
        // The transitions fail in turn on a missing state, an undeclared parameter and an unknown
        // comparison. The doubled braces are literal to fmt; the single pair takes the transition.
        WriteData("animators/broken.json",
                  fmt::format(R"({{ "parameters": [["P", "Int"]], "states": [{{ "name": "A" }}],
                                                            "anyState": [{{ {} }}] }})",
                              transition));
        EXPECT_THROW(Resources::Load<AnimatorController>("broken"), LoadError) << transition;
    }
}

}  // namespace
}  // namespace Engine
