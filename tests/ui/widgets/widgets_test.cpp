/*
 * Checks widgets through small scenes written as JSON: a test shows its scene, acts on it and
 * reads the result back from the objects by name. Input comes as finger phases, as script lines
 * given to Play, or as direct calls and edits. Callbacks write into a local string or counter, so
 * the order and number of events are checked as well as the state they leave.
 */
#include "../../engine/ui/ui_test.h"
#include "ui/widgets/android_back_button.h"
#include "ui/widgets/perspective_button.h"
#include "ui/widgets/text_widgets.h"

namespace Orvane::UI {
namespace {

using WidgetsTest = UiTest;
using namespace WidgetsButton;

TEST_F(WidgetsTest, APerspectiveButtonSinksOnceAndRisesWhereverItIsReleased) {
    Show(R"({ "name": "Key", "rect": {},
        "components": [{ "type": "Image" }, { "type": "WidgetsButton.PerspectiveButton", "body": "#Body", "background": "#",
            "shadow": "#Body", "shadowFill": "#Side", "elements": ["#Base"] }],
        "children": [{ "name": "Side", "rect": {}, "components": [{ "type": "Image" }] }, { "name": "Base", "rect": {} },
            { "name": "Body", "rect": {}, "components": [{ "type": "Image" }, { "type": "Shadow", "effectDistance": [0, -12] }] }] },
        { "name": "Broken", "rect": {}, "components": [{ "type": "WidgetsButton.PerspectiveButton" }] })");
    // A button with none of its references filled in is not kept as a component.
    EXPECT_FALSE(Get<PerspectiveButton>("Broken"));
    // The side takes its height from the Body's shadow, whose distance is -12.
    EXPECT_EQ(Get("Side")->Size().y, 12.0f);
    std::string heard;
    Get<ButtonEventTrigger>("Key")->up.Add(&owner, [&] { heard += "up "; });
    Get<ButtonEventTrigger>("Key")->released.Add(&owner, [&] { heard += "released "; });

    Finger(TouchPhase::Began, MIDDLE);
    // The finger already holds the key, so this second Down must change nothing: Body stays at -12
    // and does not go on to -24.
    Get<PerspectiveButton>("Key")->Down();
    EXPECT_EQ(Get("Body")->LocalPosition().y, -12.0f);
    EXPECT_EQ(Get("Base")->LocalPosition().y, 12.0f);
    EXPECT_FALSE(Get<Shadow>("Body")->Enabled() || Get<Image>("Side")->Enabled());
    // The finger leaves the key before it lifts. The key must still rise, but this counts as
    // "released" without "up"; the tap below adds "up released".
    Finger(TouchPhase::Moved, {10.0f, 10.0f});
    Finger(TouchPhase::Ended, {10.0f, 10.0f});
    EXPECT_EQ(Get("Body")->LocalPosition().y, 0.0f);
    Play("tap Key");
    EXPECT_EQ(heard, "released up released ");
}

TEST_F(WidgetsTest, TheBackKeyClicksOnlyAButtonThatCouldBeTapped) {
    Show(R"({ "name": "Page", "template": "ui/canvas", "components": [{ "type": "CanvasGroup" }],
        "children": [{ "name": "Back", "template": "ui/button", "components": [{ "type": "AndroidBackButton" }] }] })");
    int clicks = 0;
    Get<Button>("Back")->onClick.Add(&owner, [&] { ++clicks; });
    // Each lock is undone before the next is set, so one condition at a time has to stop the
    // click.
    for (const std::string lock : {"Canvas.enabled", "CanvasGroup.interactable", "Button.interactable"}) {
        Play("set " + lock + " false\nkey Escape\nset " + lock + " true");
        EXPECT_EQ(clicks, 0) << lock;
    }
    Play("key Escape");
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, TheRebuilderPutsBackWhatWasMovedByHand) {
    Show(R"({ "rect": {}, "components": [{ "type": "RowLayout" }, { "type": "AutoLayoutRebuilder" }],
        "children": [{ "name": "Cell", "rect": {} }] })");
    const Vector3 place = Get("Cell")->LocalPosition();
    Get("Cell")->SetLocalPosition({50.0f, 50.0f, 0.0f});
    RunFrames();
    EXPECT_EQ(Get("Cell")->LocalPosition(), place);
}

TEST_F(WidgetsTest, LabelsShowTheVersionAndASlidersValue) {
    Show(
        R"({ "name": "Text", "template": "ui/label", "components": [{ "type": "SliderText" }, { "type": "VersionText", "text": "#" }] })");
    EXPECT_THAT(Get<Label>("Text")->Text(), testing::MatchesRegex("V [0-9.]+"));
    const auto slider = Get<WidgetsText::SliderText>("Text");
    // Values are rounded to the decimal count and lose trailing zeros: 1.256 gives 1.26, while 0.5
    // and 3 stay short.
    for (const auto& [decimals, value, text] :
         {std::tuple{2, 0.5f, "0.5"}, {2, 1.256f, "1.26"}, {2, 3.0f, "3"}, {0, 1.6f, "2"}}) {
        slider->m_DecimalCount = decimals;
        slider->SetValue(value);
        EXPECT_EQ(Get<Label>("Text")->Text(), text);
    }
    Spawn<WidgetsText::SliderText>();
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("[SliderText] Missing Text Component or RichText Component"));
}

}  // namespace
}  // namespace Orvane::UI
