/*
 * Drives a tutorial manager through a scene of three scripted steps and checks what it announces,
 * refuses and shows. The fixture writes the list of event names, spawns the scene, finds the steps
 * and records the manager's four callbacks as strings, so a test can compare a whole run with one
 * ordered list. A test first sets the flags of the steps, then calls Initialize, and only then
 * launches and finishes lessons. The later tests run frames in between to watch the mask, the hand
 * and the lifted element.
 */
#include "engine/ui/event_system.h"
#include "frame/tutorial/tutorial_manager.h"
#include "input/hub/control_manager.h"
#include "support/engine_test.h"

namespace Orvane::Tutorial {
namespace {

using testing::ElementsAre;

// The spelling of the enumerators matters: the manager's messages and events carry these names,
// and the first three match the entries of m_Events. Missing is left out of that list on purpose,
// to ask for a step that does not exist.
enum class Lesson { Aim, Fire, Shop, Missing };

// Both conditions are plain flags, so a test decides what the manager is told. With done set, a
// step counts as validated from the start; with due cleared, its launch is refused.
struct ScriptedStep : StepParameters {
    bool ConditionToValidate() override { return done; }
    bool ConditionToLaunch() override { return due; }

    bool done = false;
    bool due = true;
};

class TutorialTest : public EngineTest {
protected:
    TutorialTest() {
        Registry::Add<ScriptedStep>(Module::Toolkit);
        WriteData("settings/lessons.json", R"({ "m_Events": ["Aim", "Fire", "Shop"] })");
        // The steps share one event list and pick their name from it by m_StepIndex: index 1 is
        // Fire and 2 is Shop, while the first step gives no index and is Aim. Each step switches
        // on a different aid, so a test launches the lesson whose aid it needs.
        Spawn(R"({ "name": "Scene", "children": [
          { "template": "ui/event_system" },
          { "template": "ui/canvas", "children": [
            { "name": "Target", "rect": { "anchoredPosition": [100, 200], "sizeDelta": [80, 40] } },
            { "name": "Row", "rect": { "sizeDelta": [600, 100] }, "components": [{ "type": "RowLayout" }], "children": [
              { "name": "A", "rect": {} }, { "name": "B", "rect": {} }, { "name": "C", "rect": {} } ] } ] },
          { "template": "tutorial_manager", "children": [{ "name": "Steps", "components": [
            { "type": "ScriptedStep", "m_TutorialEventsFile": "lessons", "m_LockControls": true, "m_LockUI": true,
              "m_MaskActive": true,
              "m_MaskData": { "MaskTransform": "#Target", "SizeDeltaMultiplicator": 2, "DelayBeforeActivation": 0.5 } },
            { "type": "ScriptedStep", "m_TutorialEventsFile": "lessons", "m_StepIndex": 1, "m_HandActive": true,
              "m_HandData": { "HandIndicator": "#Target", "FlipVertical": true, "BaseRotation": 30, "AnimationType": "Custom",
                              "AnimationClip": { "name": "A_Big", "tracks": { "Finger:scale": 3 } } } },
            { "type": "ScriptedStep", "m_TutorialEventsFile": "lessons", "m_StepIndex": 2,
              "m_KidnapElementActive": true, "m_KidnapElementTransform": "#A" } ] } ] } ] })");
        manager = TutorialManager::Instance();
        // The tests rely on the order of this list: steps[0] is Aim, steps[1] Fire and steps[2]
        // Shop, as in the scene above.
        steps = Scene::FindComponents<ScriptedStep>();
        TutorialManager::OnTutorialStarted->Add(&owner, [this] { events.push_back("started"); });
        TutorialManager::OnTutorialFinished->Add(&owner, [this] { events.push_back("finished"); });
        TutorialManager::OnStepStarted->Add(&owner,
                                            [this](auto step) { events.push_back("+" + step->EventName()); });
        TutorialManager::OnStepFinished->Add(
            &owner, [this](auto step) { events.push_back("-" + step->EventName()); });
        RunFrames();
    }

    // No frame runs between the two calls, so the events seen through this helper are raised
    // synchronously.
    void Take(Lesson lesson) {
        manager->LaunchStep(lesson);
        manager->FinishStep(lesson);
    }
    Ref<TutorialManager> manager;
    std::vector<Ref<ScriptedStep>> steps;
    std::vector<std::string> events;
};

TEST_F(TutorialTest, FinishesOnceWhenEveryStepHasBeenValidated) {
    // Shop is validated beforehand, so only Fire and Aim remain. Repeating Fire does not count
    // twice, the first Aim completes the set, and the second Aim raises its own events without a
    // second "finished".
    steps[2]->done = true;
    manager->Initialize();
    for (const Lesson lesson : {Lesson::Fire, Lesson::Fire, Lesson::Aim, Lesson::Aim}) Take(lesson);
    EXPECT_THAT(events, ElementsAre("started", "+Fire", "-Fire", "+Fire", "-Fire", "+Aim", "-Aim", "finished",
                                    "+Aim", "-Aim"));
}

TEST_F(TutorialTest, OneThatIsDoneNeverStartsButShowsItsPersistentSteps) {
    for (const auto& step : steps) step->done = true;
    // Aim is validated like the others, yet being persistent it may still be launched, while
    // "started" and "finished" stay silent.
    steps[0]->SetPersistent(true);
    manager->Initialize();
    Take(Lesson::Aim);
    EXPECT_THAT(events, ElementsAre("+Aim", "-Aim"));
}

TEST_F(TutorialTest, WarnsOfEveryRequestThatItRefuses) {
    steps[1]->done = true;
    steps[2]->due = false;
    manager->Initialize();
    manager->FinishStep(Lesson::Aim);
    // Only Aim gets through. Shop is asked for twice because the reasons are ranked: with nothing
    // running it is merely not due, but once Aim is in progress that is the reason given.
    for (const Lesson lesson : {Lesson::Missing, Lesson::Fire, Lesson::Shop, Lesson::Aim, Lesson::Shop})
        manager->LaunchStep(lesson);
    manager->FinishStep(Lesson::Fire);

    const std::string launch = "[TUTORIAL:LaunchStep] This step ",
                      finish = "[TUTORIAL:FinishStep] This step ";
    EXPECT_THAT(
        TakeWarnings(),
        ElementsAre(
            finish + "'Aim' cannot be finished because you have not started a step.",
            launch + "'Missing' cannot be started because it does not exist.",
            launch +
                "'Fire' cannot be started because it has already been validated and/or it is persistent.",
            launch + "'Shop' cannot be started.",
            launch + "'Shop' cannot be started because you already have this step 'Aim' in progress.",
            finish + "'Fire' cannot be finished because you already have this step 'Aim' in progress."));
    EXPECT_THAT(events, ElementsAre("started", "+Aim"));
}

TEST_F(TutorialTest, TheMaskClosesInAfterItsDelayWhileInputIsLocked) {
    manager->Initialize();
    manager->LaunchStep(Lesson::Aim);
    EXPECT_TRUE(Controls::ControlManager::Instance().Lock());
    EXPECT_FALSE(EventSystem::Current()->Enabled());

    const RectTransform& zone = *Get("Zone");
    // The step's delay is 0.5 seconds, so at 0.4 the zone is still hidden and waits at its
    // starting scale of 20. At 1.4 it has closed in to 1.
    RunSeconds(0.4);
    EXPECT_FALSE(zone.GetObject().ActiveInHierarchy());
    EXPECT_EQ(zone.LocalScale(), Vector3(20));
    RunSeconds(1);
    EXPECT_TRUE(zone.GetObject().ActiveInHierarchy());
    EXPECT_THAT(zone.LocalScale(), IsNear(Vector3(1), 0.001f));
    EXPECT_THAT(zone.Position(), IsNear(Get("Target")->Position(), 0.01f));
    // The target measures 80 by 40 and SizeDeltaMultiplicator is 2, which gives 160 by 80.
    EXPECT_EQ(zone.Size(), Vector2(160, 80));

    manager->FinishStep(Lesson::Aim);
    EXPECT_FALSE(manager->m_Mask->ActiveSelf());
    EXPECT_FALSE(Controls::ControlManager::Instance().Lock());
    EXPECT_TRUE(EventSystem::Current()->Enabled());
}

TEST_F(TutorialTest, TheHandTakesItsPoseAndClipAndFollowsItsTarget) {
    manager->Initialize();
    manager->LaunchStep(Lesson::Fire);
    RunSeconds(0.1);
    const RectTransform& hand = *Get("HandBody");
    // FlipVertical shows as a negative x scale, and BaseRotation as the angle about z.
    EXPECT_EQ(hand.LocalScale(), Vector3(-1, 1, 1));
    EXPECT_NEAR(hand.LocalEulerAngles().z, 30, 0.01);
    EXPECT_EQ(Get("Finger")->LocalScale(), Vector3(3));

    // Moving the target during the step shows that the hand keeps following it and is not just
    // placed once at launch.
    Get("Target")->SetAnchoredPosition({700, 200});
    RunFrames();
    EXPECT_THAT(hand.AnchoredPosition(), IsNear(Vector2(200, 200), 0.1f));

    manager->FinishStep(Lesson::Fire);
    RunFrames();
    EXPECT_FALSE(hand.GetObject().ActiveSelf());
    // The clip had scaled the finger to 3; ending the step has to undo that, or the next hand
    // would start from the altered pose.
    EXPECT_EQ(Get("Finger")->LocalScale(), Vector3(1));
}

TEST_F(TutorialTest, ALiftedElementReturnsToItsPlaceHoweverBriefTheStep) {
    manager->Initialize();
    RectTransform &element = *Get("A"), &row = *Get("Row");
    const Vector3 place = element.Position(), neighbour = Get("B")->Position();
    // Five frames are enough for the element to reach the overlay and one is not, so the second
    // pass finishes the step before the lift has taken place. Both passes must end in the same
    // state.
    for (const int frames : {5, 1}) {
        manager->LaunchStep(Lesson::Shop);
        RunFrames(frames);
        EXPECT_EQ(element.IsWithin(*Get("Overlay")), frames == 5);
        EXPECT_THAT(element.Position(), IsNear(place, 0.01f));
        // The neighbour must not slide into the gap that the lifted element leaves in the row.
        EXPECT_EQ(Get("B")->Position(), neighbour);

        manager->FinishStep(Lesson::Shop);
        RunFrames(5);
        // The index among the siblings matters as well as the parent, because the row places its
        // children by their order.
        EXPECT_EQ(&row.Child(0), &element);
        EXPECT_TRUE(row.GetComponent<LayoutGroup>()->Enabled());
        EXPECT_FALSE(manager->m_HandBackground->ActiveSelf());
    }
}

}  // namespace
}  // namespace Orvane::Tutorial
