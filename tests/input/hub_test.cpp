/*
 * Feeds presses, moves and releases to the input hub and checks what its receivers are told. The
 * fixture starts a SimpleGameControls, whose gestures are written as text into the heard list,
 * while Receiver simply counts calls. Times are passed in by hand, so gesture limits are tested
 * without waiting. Further tests cover touches on the UI, locks, changes to the receivers during
 * an event, and the mouse and gyroscope sources.
 */
#include "input/touch_test.h"

namespace Orvane::Controls {
namespace {

// A bare receiver that keeps the position of the last hold in x and y and its id in z. onPress
// lets a test change the hub while a press is still being handed out.
struct Receiver : Object, IControllable {
    void ResetInputs() override { ++resets; }
    void NotifyInputPressed(int, Vector2, float) override {
        ++presses;
        if (onPress) onPress();
    }
    void NotifyInputHeld(int id, Vector2 position, float) override { held = {position, id}; }

    int resets = 0;
    int presses = 0;
    Vector3 held;
    std::function<void()> onPress;
};

class HubTest : public TouchTest {
protected:
    HubTest() {
        controls.StartControls();
        Listen();
    }

    /// What a touch gives between its press and its release.
    std::string Gesture(Vector2 from, Vector2 to, float start, float seconds) {
        // Anything heard earlier is dropped, and the plain press and release lines are removed, so
        // an empty result means that no gesture was recognised.
        heard.clear();
        Hub().NotifyInputPressed(0, from, start);
        Hub().NotifyInputReleased(0, to, start + seconds);
        std::erase_if(heard,
                      [](auto& text) { return text.starts_with("press") || text.starts_with("release"); });
        return heard.empty() ? "" : heard.back();
    }

    SimpleGameControls controls;
};

TEST_F(HubTest, RecognisesGesturesByDistanceAndTime) {
    // At 200 dpi, the default swipe is 61 pixels long.
    const std::tuple<Vector2, float, const char*> cases[] = {
        {{9, 0}, 0.19f, "tap 9 0"},     {{10, 0}, 0.1f, ""},  {{0, 0}, 0.21f, ""}, {{60, 0}, 0.1f, ""},
        {{0, 62}, 0.25f, "swipe 0 62"}, {{200, 0}, 0.26f, ""}};
    float start = 0.0f;
    // Starting 2 s apart keeps one case from pairing with the one before as a double tap.
    for (const auto& [to, seconds, gesture] : cases)
        EXPECT_EQ(Gesture({}, to, start += 2.0f, seconds), gesture);

    // The limits are now longer and slower: 0.9 s is in time, though 0.26 s was too slow before,
    // and the least distance lies between 155 and 160 pixels.
    controls.SetSwipeThresholds(4.0f, 1.0f, false);
    EXPECT_EQ(Gesture({}, {155, 0}, 20.0f, 0.9f), "");
    EXPECT_EQ(Gesture({}, {160, 0}, 22.0f, 0.9f), "swipe 160 0");
}

TEST_F(HubTest, ADoubleTapIsTheSecondOfTwoThatAreCloseInPlaceAndTime) {
    const std::tuple<float, float, const char*> taps[] = {
        {0, 1.0f, "tap"},  {29, 1.3f, "double"}, {29, 1.4f, "tap"}, {59, 1.5f, "tap"},
        {59, 2.0f, "tap"}, {59, 2.0f, "tap"},    {59, 0.5f, "tap"}};  // The last two are replayed.
    // 29 pixels and 0.3 s after the first tap make a double. The tap at 1.4 is single, as the
    // double has used up the pair. The next is 30 pixels away, which is too far, and the one at
    // 2.0 comes 0.5 s later, which is too late. A repeated or earlier start time must not count as
    // close.
    for (const auto& [x, start, gesture] : taps) {
        EXPECT_THAT(Gesture({x, 0}, {x, 0}, start, 0.05f), testing::StartsWith(gesture)) << start;
    }
}

// Finger 1 came down last and is the one followed, so the release of finger 0 is not heard. With
// the last argument true, the swipe is told during the move, ahead of the move itself, and neither
// the second move nor the release gives another.
TEST_F(HubTest, SwipesOnceDuringAMoveAndFollowsTheLastFinger) {
    controls.SetSwipeThresholds(0.6f, 0.25f, true);
    Hub().NotifyInputPressed(0, {5, 5}, 1.0f);
    Hub().NotifyInputPressed(1, {0, 0}, 1.0f);
    Hub().NotifyInputReleased(0, {5, 5}, 1.05f);
    Hub().NotifyInputMoved(1, {70, 0}, {70, 0}, 1.1f);
    Hub().NotifyInputMoved(1, {90, 0}, {20, 0}, 1.2f);
    EXPECT_EQ(controls.GetDebugString(), "[0] FREE\n[1] IPos=0.0,0.0 | Pos=90.0,0.0 | ITS=1.0 | TS=1.2 \n");
    Hub().NotifyInputReleased(1, {90, 0}, 1.2f);
    EXPECT_THAT(
        heard, ElementsAre("press 5 5", "press 0 0", "swipe 70 0", "move 70 0", "move 20 0", "release 90 0"));
}

// A press that begins on the button stays silent to its end, even when the finger leaves the
// button. Without an event system the button is not noticed, and the same touch is a tap.
TEST_F(HubTest, ATouchThatBeginsOnTheUiIsNotFollowed) {
    Spawn(R"({ "template": "ui/canvas", "children": [{ "template": "ui/button" }] })");
    EXPECT_EQ(Gesture({270, 480}, {270, 480}, 1.0f, 0.1f), "tap 270 480") << "there is no event system yet";
    Spawn(R"({ "template": "ui/event_system" })");
    heard.clear();
    Hub().NotifyInputPressed(0, {270, 480}, 3.0f);
    Hub().NotifyInputMoved(0, {270, 800}, {0, 320}, 3.1f);
    EXPECT_THAT(controls.GetDebugString(), HasSubstr("| PressOnUI"));
    Hub().NotifyInputReleased(0, {270, 800}, 3.1f);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(HubTest, APressOnTheUiGivesAGestureOnlyIfItEndsOffTheUi) {
    // The overrides raise the gestures directly, so what is left to see is the hub's own rule. The
    // second touch covers 80 pixels, enough for a swipe, but ends on the button and gives nothing.
    struct FollowsEveryPress : SimpleGameControls {
        void OnTapInput(int, Vector2 position, float) override { OnTap->Raise(position); }
        void OnSwipeInput(int, Vector2 direction, float) override { OnSwipe->Raise(direction); }
    } receiver;
    Hub().SetExclusiveControllable(receiver);
    Spawn(R"({ "template": "ui/canvas", "children": [{ "template": "ui/button" }] })");
    Spawn(R"({ "template": "ui/event_system" })");
    EXPECT_EQ(Gesture({270, 480}, {270, 480}, 1.0f, 0.1f), "");
    EXPECT_EQ(Gesture({230, 480}, {310, 480}, 2.0f, 0.1f), "");
    EXPECT_EQ(Gesture({270, 480}, {270, 800}, 3.0f, 0.1f), "swipe 0 320");
}

TEST_F(HubTest, LocksSilenceAndResetTheReceivers) {
    Receiver receiver;
    Hub().AddControllable(receiver);
    Hub().AddLock("A");
    Hub().AddLock("B");
    Hub().ReleaseLock("A");
    // B still holds the lock after A has been released, so this press must not reach the receiver.
    Hub().NotifyInputPressed(0, {}, 0.0f);
    EXPECT_EQ(receiver.resets, 2);
    Hub().ReleaseLock("B");
    Hub().SetLock(true);
    Hub().NotifyInputPressed(0, {}, 0.0f);
    Hub().SetLock(false);
    EXPECT_EQ(receiver.resets, 4);
    EXPECT_EQ(receiver.presses, 0);

    // A gesture's listener may lock the hub, which drops the record that is being read.
    SimpleGameControls::OnTap->Add(&owner, [] { Hub().SetLock(true); });
    EXPECT_EQ(Gesture({}, {}, 1.0f, 0.1f), "tap 0 0");
}

TEST_F(HubTest, ReceiversComeAndGoEvenDuringAnEvent) {
    Receiver leaver, next, joiner;
    Hub().SetExclusiveControllable(leaver);
    Hub().AddControllable(next);
    Hub().AddControllable(next);
    Hub().RemoveControllable(joiner);
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("Adding an already added controller !", "Removing an unknown controller !"));
    // The receiver is destroyed at the end of this statement, so the presses below must get past
    // an entry whose object is gone.
    Hub().AddControllable(std::make_unique<Receiver>().get());

    leaver.onPress = [&] {
        Hub().RemoveControllable(leaver);
        Hub().AddControllable(joiner);
    };
    for (int i = 0; i < 2; ++i) Hub().NotifyInputPressed(0, {}, 0.0f);
    // The leaver hears one press and removes itself. The joiner hears both, including the press
    // during which it was added, and next is neither skipped by the removal nor told twice because
    // of its double adding.
    EXPECT_THAT((std::array{leaver.presses, next.presses, joiner.presses}), ElementsAre(1, 2, 2));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(HubTest, TheMouseSourceMovesWithTheLeftButtonAndHoldsWithTheRight) {
    PCGameController mouse;
    Receiver receiver;
    Hub().AddControllable(receiver);
    // The pointer moves by 20 in each pass, to 60 with the left button and on to 120 with the
    // right. A button is queued when its state changes, and the mouse source is updated after the
    // frame that takes the queue in. The right button gives no move, but a hold with id 1 at 80,
    // where it went down.
    for (const int button : {0, 1}) {
        for (const bool down : {true, true, false}) {
            Input::QueueMouseMove(Input::MousePosition() + Vector2(20, 0));
            if (down != Input::IsMouseHeld(button)) Input::QueueMouseButton(button, down);
            RunFrames();
            mouse.ManualUpdate();
        }
    }
    EXPECT_THAT(heard, ElementsAre("press 20 0", "move 20 0", "release 60 0", "press 80 0", "release 120 0"));
    EXPECT_EQ(receiver.held, Vector3(80, 0, 1));
}

TEST_F(TouchTest, TheGyroscopeIsReportedOnlyWhileEnabled) {
    Input::AttachGyroscope();
    SimpleGameControls controls;
    controls.StartControls();
    int reports = 0;
    SimpleGameControls::OnGyro->Add(&owner, [&] { ++reports; });
    for (const bool enabled : {false, true, false}) {
        enabled ? Hub().EnableGyroscope() : Hub().DisableGyroscope();
        Hub().ManualUpdate();
    }
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace Orvane::Controls
