/*
 * Moves the slider a share of the way to the target in each update, so it starts fast and settles
 * gently. Set changes the target alone.
 */
#include "game/screens/widgets/slider_lerp.h"

namespace Tollan {

void SliderLerp::Reflect(Type<SliderLerp>& type) {
    type.Field("speed", &SliderLerp::speed);
    type.State("value", &SliderLerp::value);
    type.Method("Initialize", &SliderLerp::Initialize);
    type.Method("Reset", &SliderLerp::Reset);
    type.Method("Set", &SliderLerp::Set);
}

void SliderLerp::Reset() {
    // Target and slider are both zeroed, so the slider jumps there and does not ease.
    value = 0.0f;
    slider->SetValue(value);
}

void SliderLerp::Awake() {
    slider = GetComponent<Slider>();
    if (!slider) Destroy();
}

void SliderLerp::Update() {
    if (slider) slider->SetValue(Lerp(slider->GetValue(), value, speed * Time::Delta()));
}

}  // namespace Tollan
