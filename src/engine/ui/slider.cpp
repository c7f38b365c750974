/*
 * Turns a finger's place along a track into a number, and shows that number through the anchors of
 * the fill and handle. Presses and drags both go through `FollowFinger` to `SetValue`, which
 * constrains, shows and announces a change.
 */
#include "engine/ui/slider.h"

namespace Engine {

void Slider::Reflect(Type<Slider>& type) {
    type.Base<Selectable>();
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Field("wholeNumbers", &Slider::wholeNumbers);
    // Stored as it comes, without an event. `GetValue` constrains at each read, so value and
    // limits can be set in either order.
    type.Field("value", &Slider::GetValue, [](Slider& slider, float number) { slider.value = number; });
    type.Field("fill", &Slider::fill);
    type.Field("handle", &Slider::handle);
    type.Field("onValueChanged", &Slider::onValueChanged);
    type.Method(
        "SetValue", +[](Slider& slider, float number) { slider.SetValue(number); });
}

void Slider::SetValue(float newValue, Notify notify) {
    const float before = GetValue();
    value = Constrain(newValue);
    // Compares constrained values, so dragging on beyond an end raises nothing.
    if (value == before) return;
    Show();
    if (notify == Notify::Yes) onValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    FollowFinger(event);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Show();
}

float Slider::Constrain(float number) const {
    // NaN is unequal even to itself, so the test for a change could not recognise it.
    if (std::isnan(number)) return minValue;
    return Clamp(wholeNumbers ? std::round(number) : number, minValue, maxValue);
}

void Slider::FollowFinger(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    // The handle's anchors are shares of its parent, so that is the track to measure. A quarter of
    // the way along, limits of 0 and 10 give 2.5.
    const RectTransform& track = handle ? handle->Parent()->GetRect() : GetRect();
    const float x = track.InverseTransformPoint({event.position, 0.0f}).x;
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.LocalRect().x, track.LocalRect().Max().x, x)));
}

void Slider::Show() {
    const float fraction = Fraction();
    if (fill) fill->SetAnchorMax({fraction, fill->AnchorMax().y});
    if (handle) {
        handle->SetAnchorMin({fraction, handle->AnchorMin().y});
        handle->SetAnchorMax({fraction, handle->AnchorMax().y});
    }
}

}  // namespace Engine
