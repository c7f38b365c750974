#include "game/screens/widgets/easers.h"

namespace Tollan {

void ImageLerpColor::Reflect(Type<ImageLerpColor>& type) {
    type.Field("img", &ImageLerpColor::img);
    type.Field("color", &ImageLerpColor::color);
    type.Field("lerp", &ImageLerpColor::lerp);
    type.Method("Set", &ImageLerpColor::Set);
}

void ImageLerpColor::Set(Color target, bool instant) {
    color = target;
    if (instant) img->color = color;
}

void ImageLerpColor::Update() {
    img->color = Lerp(img->color, color, lerp * Time::Delta());
}

void SliderLerp::Reflect(Type<SliderLerp>& type) {
    type.Field("speed", &SliderLerp::speed);
    type.State("value", &SliderLerp::value);
    type.Method("Initialize", &SliderLerp::Initialize);
    type.Method("Reset", &SliderLerp::Reset);
    type.Method("Set", &SliderLerp::Set);
}

void SliderLerp::Reset() {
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
