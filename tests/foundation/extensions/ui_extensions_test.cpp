/*
 * Exercises the helpers that set control values, pick toggles in a group, manage trigger listeners
 * and switch graphics off. Controls report their changes to one shared counter, so a case can tell
 * a silent change from an announced one. The counter isn't reset within a case, which makes its
 * expected values cumulative.
 */
#include "foundation/extensions/ui_extensions.h"

#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace Orvane::UIExtensions {
namespace {

class UiExtensionsTest : public EngineTest {
protected:
    template <class T>
    T& AddControl(const Ref<Transform>& parent = {}) {
        T& control = SceneObject::CreateRect("Control", parent).AddComponent<T>();
        // Subscribed before the control is handed out, so no later change escapes the count.
        control.onValueChanged.Add(&owner, [this] { ++notices; });
        return control;
    }

    // Raised by one per value change; the trigger case adds its own weights to it instead.
    int notices = 0;
};

TEST_F(UiExtensionsTest, SetValueIsSilentButSetStringValueIsNot) {
    Slider& slider = AddControl<Slider>();
    Dropdown& dropdown = AddControl<Dropdown>();
    EXPECT_THROW(StringValue(dropdown), std::out_of_range);
    // The repeated "c" shows that a search by text takes the first match, index 2.
    dropdown.options = {"a", "b", "c", "c"};
    SetValue(slider, 0.5f);
    SetValue(AddControl<Toggle>(), true);
    SetValue(AddControl<InputField>(), "text");
    SetValue(dropdown, 1);
    // A text that is not among the options changes nothing and raises no notice.
    SetStringValue(dropdown, "unknown");
    EXPECT_EQ(slider.GetValue(), 0.5f);
    EXPECT_EQ(StringValue(dropdown), "b");
    EXPECT_EQ(notices, 0);

    SetStringValue(dropdown, "c");
    EXPECT_EQ(dropdown.GetValue(), 2);
    EXPECT_EQ(notices, 1);
}

TEST_F(UiExtensionsTest, AGroupsToggleIsChosenByIndex) {
    ToggleGroup& group = SceneObject::CreateRect("Group").AddComponent<ToggleGroup>();
    Toggle& first = AddControl<Toggle>(group.GetTransform());
    // The inactive toggle is skipped when counting, so index 1 below means the last one.
    AddControl<Toggle>(group.GetTransform()).GetObject().SetActive(false);
    Toggle& last = AddControl<Toggle>(group.GetTransform());
    EXPECT_THROW(GetActiveElement(group), std::logic_error);

    SetActiveElement(group, 0, false);
    SetActiveElement(group, 1, false);
    EXPECT_TRUE(first.IsOn() && last.IsOn());
    SetActiveElement(group, 1, true);
    EXPECT_FALSE(first.IsOn());
    // Two toggles went on and one went off. Choosing the last one again while it was already on
    // added nothing.
    EXPECT_EQ(notices, 3);

    first.group = last.group = group;
    SetActiveElement(group, 0, true);
    SetActiveElement(group, 1, true);
    EXPECT_EQ(&GetActiveElement(group), &last);
}

TEST_F(UiExtensionsTest, TriggerListenersComeAndGoByEventType) {
    EventTrigger& trigger = SceneObject::CreateRect("Area").AddComponent<EventTrigger>();
    // The weights 1 and 10 make the sum tell which listener ran: 10 means the release alone.
    AddListener(trigger, UiEventType::PointerDown, &owner, [this](const PointerEvent&) { notices += 1; });
    AddListener(trigger, UiEventType::PointerUp, &owner, [this](const PointerEvent&) { notices += 10; });
    RemoveAllListeners(trigger, UiEventType::PointerDown);
    trigger.OnPointerDown({});
    trigger.OnPointerUp({});
    EXPECT_EQ(notices, 10);
}

TEST_F(UiExtensionsTest, GraphicsAreSwitchedEvenOnInactiveObjects) {
    SceneObject& panel = SceneObject::CreateRect("Panel");
    Label& label = SceneObject::CreateRect("Label", panel.GetTransform()).AddComponent<Label>();
    // Must come before the switch, since the point is that the search also reaches inactive
    // children.
    label.GetObject().SetActive(false);
    DisableAllGraphics(panel);
    EXPECT_FALSE(label.Enabled());
}

}  // namespace
}  // namespace Orvane::UIExtensions
