/*
 * Checks how screens and named animations follow one another, and when input is off meanwhile. The
 * first fixture loads a sample scene, taps its buttons by script and compares the screens on show
 * after set waits; one test calls the controller directly to reach the edges of its history. The
 * second needs no scene: it spawns a controller with three directors and records the order in
 * which they start.
 */
#include "ui/screens/uta_controller.h"

#include "ui/screens/uta_screen.h"
#include "ui/timeline_test.h"

namespace Orvane::UI::TimelineAnimations {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ScreensSceneTest : public EngineTest {
protected:
    ScreensSceneTest() {
        App().LoadScene("samples/screens");
        RunFrames();
    }

    static Ref<UTAScreen> ScreenOf(const std::string& name) { return Get<UTAScreen>(name); }
    // Hidden screens are expected to be missing from what FindComponents returns: one name means
    // that a single screen is up, two that both are visible during a parallel change.
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& screen : Scene::FindComponents<UTAScreen>()) names.push_back(screen->ScreenName());
        return names;
    }
    static bool IsInputOn() { return EventSystem::Current()->Enabled(); }
};

TEST_F(ScreensSceneTest, TapsGoForwardAndBackInSequenceWithInputOffMeanwhile) {
    Play("tap BTN_After\nwait 0.3");
    EXPECT_THAT(Shown(), ElementsAre("Home"));
    EXPECT_FALSE(IsInputOn());
    Play("wait 0.7");
    EXPECT_THAT(Shown(), ElementsAre("Score"));
    const Vector3 back = Get("BTN_BackAfter")->Position();
    // This tap comes while Score's entry still has input off, so it must have no effect even a
    // second later. The same tap below, with input on, leads back to Home.
    Play(fmt::format("tap {} {}\nwait 1", back.x, back.y));
    EXPECT_THAT(Shown(), ElementsAre("Score"));
    EXPECT_TRUE(IsInputOn());

    Play(fmt::format("tap {} {}\nwait 0.3", back.x, back.y));
    EXPECT_THAT(Shown(), ElementsAre("Score"));
    Play("wait 0.7");
    EXPECT_THAT(Shown(), ElementsAre("Home"));
    EXPECT_EQ(Get("Home")->AnchoredPosition(), Vector2());
    EXPECT_TRUE(IsInputOn());
}

TEST_F(ScreensSceneTest, TapsGoForwardAndBackInParallelAndPlayNestedAndChainedAnimations) {
    const auto ring = Get<Image>("Ring");
    Play("tap BTN_Together\nwait 0.2");
    EXPECT_THAT(Shown(), ElementsAre("Home", "Score"));
    EXPECT_FALSE(ring->GetObject().ActiveSelf());
    Play("wait 0.6");
    EXPECT_FALSE(IsInputOn()) << "the nested animation lengthens the one that plays it";
    EXPECT_TRUE(ring->GetObject().ActiveSelf());
    Play("wait 0.2");
    EXPECT_EQ(ring->FillAmount(), 0.8f);

    // The ring stood at 0.8, so a value below 0.7 shows that the replay began afresh. The star
    // changes later, between 0.1 and 0.55 seconds, since its animation is chained behind.
    Play("tap BTN_Replay\nwait 0.1");
    EXPECT_LT(ring->FillAmount(), 0.7f);
    EXPECT_EQ(Get("Star")->LocalScale().x, 1.0f);
    Play("wait 0.45");
    EXPECT_NE(Get("Star")->LocalScale().x, 1.0f);

    Play("tap BTN_BackTogether\nwait 0.2");
    EXPECT_THAT(Shown(), ElementsAre("Home", "Score"));
    Play("wait 0.3");
    EXPECT_THAT(Shown(), ElementsAre("Home"));
}

TEST_F(ScreensSceneTest, TheHistoryHoldsAScreenOnceAndRefusesWhatItCannotDo) {
    const auto controller = UTAController::Instance();
    controller->PushBackScreen(ScreenOf("Score"));
    controller->PushBackScreen(ScreenOf("Home"));
    Play("expect UTAController.m_ScreenStack.count 2");
    // Two screens allow one step back. The second call finds a single screen left and just warns.
    controller->GoBackParallel();
    controller->GoBackSequence();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("doesn't contain more than one screen")));
    controller->ChangeBackScreen(ScreenOf("Home"));
    Play("wait 1\nexpect UTAController.m_ScreenStack.0.ScreenName \"Home\"");

    controller->GoToScreenWithHistory_Sequence({});
    // Destroying Home, the last screen in the history, leaves it empty, so the next two calls are
    // refused with the same error.
    Get("Home")->GetObject().Destroy();
    RunFrames();
    controller->GoToScreenWithHistory_Parallel(ScreenOf("Score"));
    controller->ChangeBackScreen(ScreenOf("Score"));
    EXPECT_FALSE(controller->GetScreenByName("Home"));
    Spawn(R"({ "name": "Score", "components": [{ "type": "UTAScreen" }] })");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing"), HasSubstr("history is empty"),
                                          HasSubstr("history is empty"), "Cannot find screen with name Home",
                                          "Already registered a screen with name Score"));
    EXPECT_EQ(controller->GetScreenByName("Score"), ScreenOf("Score"));
}

class UTAControllerTest : public TimelineTest {
protected:
    Ref<UTADirector> SpawnAnimation(const std::string& name, float seconds = 0.2f) {
        return SpawnPlayer<UTADirector>(fmt::format(
            R"({{ "type": "UTATimelineAsset", "name": "{}", "tracks": [{{ "clips": [{{ "duration": {} }}] }}] }})",
            name, seconds));
    }

    /// The names of the animations in the order that they start, once the sequence has been set off.
    std::string PlayThrough(
        const std::string& sequence, const std::function<void()>& meanwhile = [] {}) {
        controller->PlaySequence(sequence);
        meanwhile();
        std::string order;
        // The frames must outlast the longest sequence, b;a;a;c, which takes 0.2 + 0.2 + 0.2 + 0.5
        // = 1.1 seconds.
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames();
            for (const auto& director : Scene::FindComponents<TimelineDirector>()) {
                // The play head stands at zero just for the first frame of a play, so a start is
                // counted once and a director played twice in a row appears twice.
                if (director->IsPlaying() && director->Time() == 0.0f) order += director->asset->name;
            }
        }
        return order;
    }

    Ref<UTAController> controller = Spawn<UTAController>();
    Ref<UTADirector> a = SpawnAnimation("a");
    Ref<UTADirector> b = SpawnAnimation("b");
    Ref<UTADirector> c = SpawnAnimation("c", 0.5f);
};

TEST_F(UTAControllerTest, ASequencePlaysInOrderAndSkipsWhatIsMissing) {
    EXPECT_EQ(PlayThrough("b;a;a;c"), "baac");
    EXPECT_EQ(PlayThrough("a;x;c;"), "ac");
    EXPECT_EQ(PlayThrough("a;c", [&] { a->Stop(); }), "c");
    EXPECT_EQ(PlayThrough("a;b;c", [&] { b->GetObject().Destroy(); }), "ac");
    const std::string unknown = "Could not find a sequence with name ";
    // The empty name after the last semicolon of "a;x;c;" is reported ahead of x. b was there when
    // its sequence was set off and is missing when its turn comes.
    EXPECT_THAT(TakeErrors(), ElementsAre(unknown, unknown + "x", unknown + "b"));
}

TEST_F(UTAControllerTest, ASecondDirectorOfOneNameIsRefusedAndTakesNothingWithIt) {
    // The refused double shares its name with the first a, whose registration must survive the
    // double's destruction.
    SpawnAnimation("a")->GetObject().Destroy();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Already registered a director with name a")));
    RunFrames();
    EXPECT_EQ(PlayThrough("a"), "a");
}

TEST_F(UTAControllerTest, InputStaysOffUntilEveryBlockingAnimationIsOverAndListenersHearOfIt) {
    struct Listener : Object, UTAController::IStatusChanger {
        void OnUTAStatusChanged(bool status) override { heard.push_back(status); }
        std::vector<bool> heard;
    } listener;
    controller->AddStatusChangerListener(listener);
    a->Play();
    c->Play();
    RunFrames();
    EXPECT_TRUE(input->Enabled());
    RunSeconds(0.4);
    EXPECT_FALSE(input->Enabled());
    RunSeconds(0.2);
    EXPECT_TRUE(input->Enabled());
    // Listeners hear of each director's start and end, not of changes in input: two plays give two
    // true and two false, though input goes off once.
    EXPECT_THAT(std::exchange(listener.heard, {}), ElementsAre(true, true, false, false));

    controller->RemoveStatusChangerListener(listener);
    PlayThrough("a");
    controller->AddStatusChangerListener(listener);
    input->GetObject().Destroy();
    RunFrames();
    EXPECT_EQ(PlayThrough("a"), "a");
    EXPECT_THAT(listener.heard, IsEmpty());
}

}  // namespace
}  // namespace Orvane::UI::TimelineAnimations
