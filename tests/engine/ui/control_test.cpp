/*
 * Drives toggles, sliders, input fields, dropdowns and scroll views with scripted taps, drags and
 * keys, then checks their state and the events they raised. Show builds the objects from JSON on a
 * new canvas, listeners append to a vector local to the test, and Play runs the script that sets
 * them off. Listeners are added before the script, or its first events would be lost. Script
 * coordinates are screen pixels, while scroll offsets count canvas units of half a pixel.
 */
#include "engine/device/input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using ControlTest = UiTest;

TEST_F(ControlTest, AToggleGroupKeepsExactlyOneOn) {
    Show(R"({ "name": "Group", "rect": {}, "components": [{ "type": "ToggleGroup" }, { "type": "RowLayout" }],
      "children": [
        { "name": "A", "template": "ui/toggle", "components": [{ "type": "Toggle", "group": "#Group", "isOn": true }] },
        { "name": "B", "template": "ui/toggle", "components": [{ "type": "Toggle", "group": "#Group" }] } ] })");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"}) {
        // Captures name by value, since the loop variable is gone by the time a toggle changes.
        Get<Toggle>(name)->onValueChanged.Add(
            &owner, [&, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
    }
    Play("tap B\ntap B\nwait 0.2");
    // The second tap on B changes nothing, as the group may not end up with no toggle on. A
    // reports off before B reports on.
    EXPECT_THAT(changes, ElementsAre("A-", "B+"));
    EXPECT_EQ(Get<ToggleGroup>("Group")->FirstOn(), Get<Toggle>("B"));
    EXPECT_EQ(Get<Toggle>("A")->mark->color.a, 0.0f);
    EXPECT_GT(Get<Toggle>("B")->knob->Position().x, Get("B")->Position().x);
}

TEST_F(ControlTest, ASliderFollowsTheFingerWithinItsLimits) {
    Show(R"({ "template": "ui/slider",
              "components": [{ "type": "Slider", "value": 12, "minValue": 10, "maxValue": 14, "wholeNumbers": true }] })");
    const Ref<Slider> slider = Get<Slider>("Slider");
    std::vector<float> values;
    slider->onValueChanged.Add(&owner, [&](float value) { values.push_back(value); });
    // 12 is halfway from 10 to 14, so the handle starts in the middle of the screen.
    EXPECT_NEAR(Get("Handle")->Position().x, MIDDLE.x, 0.01f);

    Play("drag 270 480 539 100 0.5\ntap 120 480");
    slider->SetValue(99.0f, Notify::No);
    EXPECT_EQ(slider->GetValue(), 14.0f);
    slider->SetInteractable(false);
    Play("tap 270 480");
    // The drag passes 13 and 14, and the tap near the left end drops to 10. SetValue clamps 99 to
    // 14 without an event, and the last tap finds the slider locked.
    EXPECT_THAT(values, ElementsAre(13.0f, 14.0f, 10.0f));
}

TEST_F(ControlTest, AnInputFieldEditsWholeCharactersAndReportsTheEndOnce) {
    Show(R"({ "template": "ui/input_field" })");
    const Ref<InputField> field = Get<InputField>("InputField");
    std::vector<std::string> events;
    field->onSubmit.Add(&owner, [&](const std::string& text) { events.push_back("submit " + text); });
    field->onEndEdit.Add(&owner, [&](const std::string& text) { events.push_back("end " + text); });

    // The first text comes before the field has the focus. Then héé€ loses its second é, because
    // the caret stands before €; <b> goes in there, and Home with Delete takes the h, leaving
    // é<b>€. Return ends the editing, so the later text and the tap outside add nothing.
    Play(
        "type ignored\ntap InputField\ntype héé€\nkey LeftArrow\nkey Backspace\ntype <b>\nkey Home\nkey "
        "Delete\n"
        "key Return\ntype ignored\ntap 10 10");
    // Five letters mean that the typed <b> is shown as text and not read as a tag.
    EXPECT_EQ(Get<Label>("Text")->Lines().letters.size(), 5u);
    // The taps left and right of the text put the caret at its ends, so a lands in front and z
    // behind.
    Play("tap 110 480\ntype a\ntap 430 480\ntype z\ntap 10 10\ntap InputField");
    field->SelectAll();
    Play("type new\nkey Escape");
    EXPECT_THAT(events, ElementsAre("submit é<b>€", "end é<b>€", "end aé<b>€z", "end new"));

    Play("tap InputField\ntype " + std::string(80, 'W'));
    EXPECT_LE(Get("Caret")->WorldCorners()[2].x, Get("Line")->WorldCorners()[2].x + 0.01f);
    field->GetObject().SetActive(false);
    EXPECT_EQ(events.size(), 5u) << "hiding it ends the editing";
}

TEST_F(ControlTest, HeldKeysRepeatInAnInputField) {
    Show(R"({ "template": "ui/input_field" })");
    Play("tap InputField\ntype abcdef");
    for (const Key key : {Key::LeftArrow, Key::Backspace}) {
        for (int stroke = 0; stroke < 2; ++stroke) {
            // Pressed twice with no release between, so the second press is a repeat. The caret
            // moves back to behind d, then d and c are deleted.
            Input::QueueKey(key, true);
            RunFrames(3);
        }
        Input::QueueKey(key, false);
    }
    EXPECT_EQ(Get<InputField>("InputField")->Text(), "abef");
}

TEST_F(ControlTest, AnInputFieldTakesOnlyWhatItsContentTypeAllows) {
    Show(
        R"({ "template": "ui/input_field", "components": [{ "type": "InputField", "characterLimit": 6 }] })");
    const Ref<InputField> field = Get<InputField>("InputField");
    using enum InputField::ContentType;
    // The limit of 6 counts kept characters, so Standard stops after the 2. Integer takes a minus
    // only in front, and Decimal takes one separator, so the later point is dropped.
    for (const auto& [type, kept] : {std::pair{Standard, "-1a-,2"}, {Integer, "-123"}, {Decimal, "-1,23"}}) {
        field->SetText("");
        field->contentType = type;
        Play("tap InputField\ntype -1a-,2.3");
        EXPECT_EQ(field->Text(), kept);
    }
}

TEST_F(ControlTest, ADropdownOpensOverEverythingAndStaysOnTheScreen) {
    // The window's mask and the panel that comes after it would both hide a list that stayed in
    // its place.
    Show(R"({ "name": "Window", "rect": { "anchor": [0.5, 0.05] }, "components": [{ "type": "Mask" }],
              "children": [{ "template": "ui/dropdown",
                             "components": [{ "type": "Dropdown", "options": ["One", "Two", "Three"] }] }] },
            { "template": "ui/panel", "rect": { "stretch": [0, 200, 0, 0] } })");
    const Ref<Dropdown> dropdown = Get<Dropdown>("Dropdown");
    std::vector<int> choices;
    dropdown->onValueChanged.Add(&owner, [&](int index) { choices.push_back(index); });
    const int objects = Scene::ObjectCount();

    Play(
        "tap Dropdown\ntap Three\ntap Dropdown\ntap Three\ntap Dropdown\nexpect Dropdown.isOpen true\ntap 10 "
        "900");
    // Choosing Three a second time is no change and raises no event.
    EXPECT_THAT(choices, ElementsAre(2));
    EXPECT_EQ(dropdown->caption->Text(), "Three");
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(Scene::ObjectCount(), objects);

    dropdown->options.clear();
    Play("tap Dropdown\nexpect Dropdown.isOpen false\nexpect Dropdown.value 0");
}

TEST_F(ControlTest, AScrollViewGlidesAndSpringsBackToItsEnds) {
    Show(R"({ "template": "ui/scroll_view", "children": [{ "name": "Content", "children": [
              { "template": "ui/button", "rect": { "sizeDelta": 1568 } }] }] })");
    const Ref<ScrollView> view = Get<ScrollView>("ScrollView");
    Play("drag 270 400 200 500 0.5");
    // 100 pixels upwards are 200 units, and the 70 pixels sideways do not count. The speed at
    // release then carries the content on to about 350.
    EXPECT_NEAR(view->Offset(), 195.0f, 10.0f);
    RunSeconds(3.0);
    EXPECT_NEAR(view->Offset(), 350.0f, 30.0f);

    Play("drag 270 400 270 700 0.1\nwait 2");
    EXPECT_NEAR(view->Offset(), 1000.0f, 0.5f);
    view->SetOffset(0.0f);
    Play("drag 270 600 270 400 0.5");
    // Pulled past the start, the offset turns negative until the release lets it spring back to 0.
    EXPECT_LT(view->Offset(), -50.0f);
    RunSeconds(1.5);
    EXPECT_NEAR(view->Offset(), 0.0f, 0.5f);
}

}  // namespace
}  // namespace Engine
