/*
 * Sets and reads UI controls from code. The SetValue overloads pass Notify::No, which suits
 * refreshing a control from data without setting off its own handlers, whereas SetStringValue and
 * SetActiveElement do notify. The graphics switches share one loop over the object's subtree.
 */
#include "foundation/extensions/ui_extensions.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace Orvane::UIExtensions {

void SetValue(Slider& slider, float value) {
    slider.SetValue(value, Notify::No);
}

void SetValue(Toggle& toggle, bool value) {
    toggle.SetIsOn(value, Notify::No);
}

void SetValue(InputField& inputField, std::string value) {
    inputField.SetText(std::move(value), Notify::No);
}

void SetValue(Dropdown& dropdown, int value) {
    dropdown.SetValue(value, Notify::No);
}

const std::string& StringValue(const Dropdown& dropdown) {
    // A negative value turns into a huge unsigned index, so at() throws for it too.
    return dropdown.options.at(dropdown.GetValue());
}

void SetStringValue(Dropdown& dropdown, std::string_view text) {
    const auto found = std::ranges::find(dropdown.options, text);
    // Text that matches no option leaves the choice as it was.
    if (found != dropdown.options.end())
        dropdown.SetValue(static_cast<int>(found - dropdown.options.begin()));
}

void RemoveAllListeners(EventTrigger& trigger, UiEventType eventType) {
    std::erase_if(trigger.triggers,
                  [&](const EventTrigger::Entry& entry) { return entry.event == eventType; });
}

void SetAllGraphicsEnabled(SceneObject& object, bool enabled) {
    for (const Ref<Graphic>& graphic : object.GetComponentsInChildren<Graphic>(Inactive::Include)) {
        graphic->SetEnabled(enabled);
    }
}

void EnableAllGraphics(SceneObject& object) {
    SetAllGraphicsEnabled(object, true);
}

void DisableAllGraphics(SceneObject& object) {
    SetAllGraphicsEnabled(object, false);
}

Toggle& GetActiveElement(const ToggleGroup& group) {
    const Ref<Toggle> toggle = group.FirstOn();
    if (!toggle) throw std::logic_error("No toggle of the group is on");
    return *toggle;
}

void SetActiveElement(ToggleGroup& group, int index, bool exclusive) {
    int position = 0;
    for (const Ref<Toggle>& toggle : group.GetComponentsInChildren<Toggle>()) {
        // The count must advance for every toggle, so it stands outside the condition below, which
        // can stop early.
        const bool isChosen = position++ == index;
        // Toggles already in the wanted state are skipped. With exclusive, an index that matches
        // none switches off those that are on.
        if ((isChosen || exclusive) && toggle->IsOn() != isChosen) toggle->SetIsOn(isChosen);
    }
}

}  // namespace Orvane::UIExtensions
