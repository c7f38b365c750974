/*
 * Switches a check box at once on a click or a SetIsOn call, while LateUpdate moves the drawn
 * state after it frame by frame. An active toggle with a group enforces the group's rule itself:
 * going on turns the others off, and the last one on refuses to go off. The group stores no list
 * and searches its children at each call.
 */
#include "engine/ui/toggle.h"

#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr float SWITCH_SECONDS = 0.12f;

}  // namespace

void Toggle::Reflect(Type<Toggle>& type) {
    type.Base<Selectable>();
    // Writes the member directly, so setting this field neither raises the event nor touches the
    // group.
    type.Field("isOn", &Toggle::IsOn, [](Toggle& toggle, bool value) { toggle.isOn = value; });
    type.Field("mark", &Toggle::mark);
    type.Field("knob", &Toggle::knob);
    type.Field("group", &Toggle::group);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Method(
        "SetIsOn", +[](Toggle& toggle, bool value) { toggle.SetIsOn(value); });
}

void Toggle::SetIsOn(bool value, Notify notify) {
    if (value == isOn) return;
    // Set before the others are told: each of them asks the group for a toggle that is on, and
    // must find one to accept going off.
    isOn = value;
    if (group && IsActiveAndEnabled()) {
        if (isOn) {
            for (const Ref<Toggle>& other : group->Toggles()) {
                if (other.Get() != this) other->SetIsOn(false, notify);
            }
        } else if (!group->FirstOn()) {
            // Nothing else is on, so the change is undone and listeners hear nothing.
            isOn = true;
            return;
        }
    }
    if (notify == Notify::Yes) onValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Show(isOn);
}

void Toggle::LateUpdate() {
    // A frame of 0.03 s moves `shown` by 0.03 / 0.12 = 0.25.
    const float step = Time::UnscaledDelta() / SWITCH_SECONDS;
    const float next = Clamp01(shown + (isOn ? step : -step));
    if (next != shown) Show(next);
}

void Toggle::Show(float newShown) {
    shown = newShown;
    // Only the drawing is eased; `shown` stays linear. At 0.25 this gives about 0.156.
    const float eased = glm::smoothstep(0.0f, 1.0f, shown);
    if (mark) mark->color.a = eased;
    if (knob) {
        knob->SetAnchorMin({eased, knob->AnchorMin().y});
        knob->SetAnchorMax({eased, knob->AnchorMax().y});
    }
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> toggles = GetComponentsInChildren<Toggle>();
    std::erase_if(toggles, [this](const Ref<Toggle>& toggle) { return toggle->group.Get() != this; });
    return toggles;
}

Ref<Toggle> ToggleGroup::FirstOn() const {
    for (const Ref<Toggle>& toggle : Toggles()) {
        if (toggle->IsOn()) return toggle;
    }
    return {};
}

}  // namespace Engine
