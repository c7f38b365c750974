#include "game/screens/widgets/button_shiny_effect.h"

namespace Tollan {

void ButtonShinyEffect::Reflect(Type<ButtonShinyEffect>& type) {
    type.Field("element", &ButtonShinyEffect::element);
    type.Field("imgs", &ButtonShinyEffect::imgs);
    type.Field("activeOnAwake", &ButtonShinyEffect::activeOnAwake);
    type.Field("speed", &ButtonShinyEffect::speed);
    type.Field("cooldown", &ButtonShinyEffect::cooldown);
    type.State("active", &ButtonShinyEffect::active);
    type.State("lerping", &ButtonShinyEffect::lerping);
    type.State("timer", &ButtonShinyEffect::timer);
    type.Method("Activate", &ButtonShinyEffect::Activate);
    type.Method("Desactivate", &ButtonShinyEffect::Desactivate);
    type.Method("Trigger", &ButtonShinyEffect::Trigger);
    type.Method("Reset", &ButtonShinyEffect::Reset);
}

void ButtonShinyEffect::Trigger() {
    lerping = true;
    SetImagesEnabled(true);
    Reset();
}

void ButtonShinyEffect::Reset() {
    GetTransform().SetLocalPosition(Axis::RIGHT * -Reach());
}

void ButtonShinyEffect::Awake() {
    if (!element) return GetObject().Destroy();
    if (activeOnAwake) Activate();
}

void ButtonShinyEffect::Update() {
    if (lerping) return Sweep();
    if (!active) return;
    timer -= Time::Delta();
    if (timer > 0.0f) return;
    Trigger();
    timer = cooldown;
}

void ButtonShinyEffect::SetSweepsActive(bool value) {
    active = value;
    SetImagesEnabled(value);
}

void ButtonShinyEffect::SetImagesEnabled(bool visible) {
    for (const Ref<Image>& image : imgs) image->SetEnabled(visible);
}

float ButtonShinyEffect::Reach() const {
    return element->Size().x * 0.5f + 2.0f * GetRect().Size().x;
}

void ButtonShinyEffect::Sweep() {
    const Vector3 position =
        Lerp(GetTransform().LocalPosition(), Axis::RIGHT * Reach(), speed * Time::Delta());
    GetTransform().SetLocalPosition(position);
    lerping = std::abs(Reach() - position.x) >= 1.0f;
    if (!lerping) SetImagesEnabled(false);
}

}  // namespace Tollan
