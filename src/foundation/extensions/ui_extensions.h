#pragma once

#include <string>
#include <string_view>

#include "engine/ui/dropdown.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "foundation/orvane.h"

namespace Orvane::UIExtensions {

// Each sets the value without telling the control's listeners.
void SetValue(Slider& slider, float value);
void SetValue(Toggle& toggle, bool value);
void SetValue(InputField& inputField, std::string value);
void SetValue(Dropdown& dropdown, int value);

/// The chosen option. Throws `std::out_of_range` when there is none.
const std::string& StringValue(const Dropdown& dropdown);
/// Chooses the first option with that text, if there is one, and tells the listeners.
void SetStringValue(Dropdown& dropdown, std::string_view text);

/// Adds an entry for that event. `owner` and `listener` are as in `Event::Add`.
template <class Owner, class Listener>
void AddListener(EventTrigger& trigger, UiEventType eventType, Owner* owner, Listener listener) {
    EventTrigger::Entry& entry = trigger.triggers.emplace_back();
    entry.event = eventType;
    entry.callback.Add(owner, std::move(listener));
}
void RemoveAllListeners(EventTrigger& trigger, UiEventType eventType);

// These reach everything below the object, active or not.
void SetAllGraphicsEnabled(SceneObject& object, bool enabled);
void EnableAllGraphics(SceneObject& object);
void DisableAllGraphics(SceneObject& object);

/// The first toggle that is on. Throws when none is.
Toggle& GetActiveElement(const ToggleGroup& group);
/// Switches on that one of the active toggles below the group, and with `exclusive` the others off.
void SetActiveElement(ToggleGroup& group, int index, bool exclusive);

}  // namespace Orvane::UIExtensions
