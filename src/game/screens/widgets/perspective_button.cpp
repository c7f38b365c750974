#include "game/screens/widgets/perspective_button.h"

#include "game/feedback/sound_manager.h"
#include "game/screens/widgets/button_event_trigger.h"

namespace Tollan {
namespace {

void Lift(Transform& transform, float distance) {
    transform.SetLocalPosition(transform.LocalPosition() + Axis::UP * distance);
}

}  // namespace

void PerspectiveButton::Reflect(Type<PerspectiveButton>& type) {
    type.Field("body", &PerspectiveButton::body);
    type.Field("background", &PerspectiveButton::background);
    type.Field("shadow", &PerspectiveButton::shadow);
    type.Field("shadowFill", &PerspectiveButton::shadowFill);
    type.Field("height", &PerspectiveButton::height);
    type.Field("elements", &PerspectiveButton::elements);
}

void PerspectiveButton::Released() {
    SetSunk(false);
    SoundManager::PlaySound(Sound::MainButton);
}

void PerspectiveButton::Awake() {
    if (!body || !background || !shadow) return Destroy();
    trigger = GetObject().AddComponent<ButtonEventTrigger>();
    trigger->down.Add(this, &PerspectiveButton::Down);
    trigger->released.Add(this, &PerspectiveButton::Released);
    if (height == 0.0f) height = shadow->effectDistance.y;
}

void PerspectiveButton::Start() {
    if (!shadowFill || !shadow) return;
    shadowFill->color = shadow->effectColor;
    RectTransform& gap = shadowFill->GetRect();
    gap.SetSizeDelta({gap.SizeDelta().x, std::abs(height)});
    gap.SetLocalPosition(Axis::UP * (height * 0.5f));
}

void PerspectiveButton::SetSunk(bool sunk) {
    const float distance = sunk ? height : -height;
    shadow->SetEnabled(!sunk);
    if (shadowFill) shadowFill->SetEnabled(!sunk);
    Lift(*body, distance);
    for (const Ref<RectTransform>& element : elements) Lift(*element, -distance);
}

}  // namespace Tollan
