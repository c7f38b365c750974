/*
 * Checks which object a touch reaches and which events it raises, in what order. Record and
 * RecordClicks attach listeners that append to the shared list heard, and Heard hands the list
 * over and empties it, so that each check sees only what is new. Both work on objects that exist
 * already, so they are called after Show. Finger sends single touch phases where a test has to act
 * in the middle of a press, and Play runs whole gestures.
 */
#include "engine/reflect/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "playtest/input_commands.h"
#include "ui_test.h"

namespace Engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class UiEventTest : public UiTest {
protected:
    void Record(const std::string& name, UiEventType first = UiEventType::PointerEnter,
                UiEventType last = UiEventType::PointerClick) {
        EventTrigger& trigger = Get(name)->GetObject().AddComponent<EventTrigger>();
        // Walks the numeric values of the enum, so the range covers whatever is declared between
        // first and last.
        for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) {
            const auto type = static_cast<UiEventType>(i);
            trigger.triggers.emplace_back(type).callback.Add(&owner,
                                                             [=, this] { heard.push_back(EnumName(type)); });
        }
    }

    void RecordClicks() {
        // Hidden buttons are included, so that a click that wrongly reaches one is recorded too.
        for (const Ref<Button>& button : Scene::FindComponents<Button>(Inactive::Include)) {
            button->onClick.Add(&owner, [=, this] { heard.push_back(button->GetObject().name); });
        }
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(UiEventTest, ATouchReachesOnlyTheTopmostButtonThatTakesIt) {
    // Each case gives the holder of Over one property and names the button that should hear the
    // tap. With interactable off, nobody does: Over stays silent but still keeps the touch from
    // Under. An alpha of 0 does not stop a touch.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"("components": [])", {"Over"}},
        {R"("active": false)", {"Under"}},
        {R"("scale": 0)", {"Under"}},
        {R"("rotation": [0, 0, 90])", {"Under"}},
        {R"("components": [{ "type": "Canvas", "enabled": false }])", {"Under"}},
        {R"("components": [{ "type": "Canvas", "sortingOrder": -1 }])", {"Under"}},
        {R"("components": [{ "type": "Mask" }])", {"Under"}},
        {R"("components": [{ "type": "CanvasGroup", "blocksRaycasts": false }])", {"Under"}},
        {R"("components": [{ "type": "CanvasGroup", "alpha": 0 }])", {"Over"}},
        {R"("components": [{ "type": "CanvasGroup", "interactable": false }])", {}},
    };
    for (const auto& [holder, clicked] : cases) {
        Show(R"({ "name": "Under", "template": "ui/button" },
                { "rect": {}, "children": [{ "name": "Over", "template": "ui/button" }], )" +
             holder + "}");
        RecordClicks();
        // The tap lies 100 pixels right of the middle, within the button but outside the holder's
        // small mask, and outside Over once that is turned upright.
        Play("tap 370 480");
        EXPECT_EQ(Heard(), clicked) << holder;
        // Otherwise the old canvas, with its own Under and Over, would still be there in the next
        // case.
        Scene::FindObject("Canvas")->Destroy();
        RunFrames();
    }
}

TEST_F(UiEventTest, EveryHandlerHearsATapInOrderEvenIfOneHidesTheObject) {
    Show(R"({ "template": "ui/button", "components": [{ "type": "Button",
              "onClick": [{ "call": "SceneObject.SetActive", "target": "#", "argument": false }] }] })");
    Record("Button");
    Play("tap Button");
    EXPECT_THAT(Heard(),
                ElementsAre("PointerEnter", "PointerDown", "PointerUp", "PointerClick", "PointerExit"));
    // Finger 0 still counts as over the UI right after the tap, although the button is hidden by
    // then. One frame later that is over, and finger 1 never touched anything.
    EXPECT_TRUE(EventSystem::IsPointerOverUi(0));
    EXPECT_FALSE(EventSystem::IsPointerOverUi(1));
    RunFrames();
    EXPECT_FALSE(EventSystem::IsPointerOverUi());
}

TEST_F(UiEventTest, AnInterruptedPressIsReleasedWithoutAClick) {
    Show(R"({ "template": "ui/button" })");
    Record("Button");
    const Vector3 rest = Get("Body")->Position();
    const std::function<void()> interruptions[] = {
        [&] {
            Finger(Moved, {10, 10});
        },
        [&] { Finger(Canceled, MIDDLE); },
        [&] { Get("Button")->GetObject().SetActive(false); },
        [&] { EventSystem::Current()->SetEnabled(false); },
    };
    // The order matters: the last interruption switches the event system off for good, which is
    // why the tap after the loop is heard by nobody. The button is shown again each time because
    // the third one hides it.
    for (const auto& interrupt : interruptions) {
        Get("Button")->GetObject().SetActive(true);
        Finger(Began, MIDDLE);
        EXPECT_LT(Get("Body")->Position().y, rest.y - 5.0f);
        interrupt();
        // The real end of the touch comes after the press was already released, and must not raise
        // a second PointerUp.
        Finger(Ended, Input::MousePosition());
        EXPECT_THAT(Heard(), ElementsAre("PointerEnter", "PointerDown", "PointerExit", "PointerUp"));
        EXPECT_THAT(Get("Body")->Position(), IsNear(rest, 0.01f));
    }
    Play("tap Button");
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(UiEventTest, FingersAreIndependentAndSurviveADestroyedTarget) {
    Show(R"({ "name": "Doomed", "template": "ui/button" },
            { "name": "Low", "template": "ui/button", "rect": { "anchoredPosition": [0, -400] } })");
    RecordClicks();
    Finger(Began, MIDDLE);
    // The low button sits 400 units, or 200 pixels, below the middle, hence 280.
    Finger(Began, {270, 280}, 1);
    Get("Doomed")->GetObject().Destroy();
    RunFrames();
    Finger(Ended, MIDDLE);
    Finger(Ended, {270, 280}, 1);
    EXPECT_THAT(Heard(), ElementsAre("Low"));
}

TEST_F(UiEventTest, ADragOfTheHolderEndsThePressButATrembleDoesNot) {
    Show(R"({ "name": "Holder", "rect": {}, "children": [{ "template": "ui/button" }] })");
    Record("Holder", UiEventType::BeginDrag, UiEventType::EndDrag);
    Record("Button", UiEventType::PointerUp);
    // Four pixels are too few to start a drag, so the press still ends in a click. With thirty,
    // the button gets its PointerUp without a click before the holder's drag begins.
    Play("drag 270 480 274 480 0.1");
    EXPECT_THAT(Heard(), ElementsAre("PointerUp", "PointerClick"));
    Play("drag 270 480 300 480 0.033");
    EXPECT_THAT(Heard(), ElementsAre("PointerUp", "BeginDrag", "Drag", "Drag", "EndDrag"));
}

TEST_F(UiEventTest, TapSaysWhyItCannotReachAnObject) {
    // Far lies 900 units, or 450 pixels, right of the middle, while the screen ends after 270.
    Show(R"({ "name": "Covered", "template": "ui/button" }, { "template": "ui/dimmer" },
            { "name": "Hidden", "template": "ui/button", "active": false },
            { "name": "Far", "template": "ui/button", "rect": { "anchoredPosition": [900, 0] } })");
    Playtest::Session session(*host, std::cout);
    for (const auto& [name, reason] : {std::pair{"Covered", "covered by /Canvas/Dimmer"},
                                       {"Hidden", "hidden"},
                                       {"Far", "off the screen"},
                                       {"Nothing", "no such object"}}) {
        EXPECT_THAT([&] { Playtest::Tap(session, name); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

TEST_F(UiEventTest, TheMonkeyFindsSmallButtonsButKeepsOffTaggedOnes) {
    Show(R"({ "name": "Small", "template": "ui/button", "scale": 0.02, "rect": { "anchor": 0.1 } },
            { "tag": "CheatMenu", "rect": {}, "children": [{ "name": "Cheat", "template": "ui/button" }] },
            { "name": "Leave", "tag": "Quit", "template": "ui/button", "rect": { "anchor": 0.8 } })");
    RecordClicks();
    Play("monkey 20");
    // Cheat carries no tag itself, so a tag has to protect the children as well. The check for an
    // empty list matters, because Each would also accept a monkey that hit nothing.
    EXPECT_THAT(heard, testing::AllOf(testing::Not(IsEmpty()), testing::Each("Small")));
}

}  // namespace
}  // namespace Engine
