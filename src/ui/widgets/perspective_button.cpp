/*
 * Moves the button's body by `height` while it is pressed and back on release. Awake connects a
 * trigger to Down and Released, and both end in SetDown, which shifts positions relative to where
 * they are.
 */
#include "ui/widgets/perspective_button.h"

#include <cmath>

namespace Orvane::UI::WidgetsButton {

void PerspectiveButton::Reflect(Type<PerspectiveButton>& type) {
    type.Field("body", &PerspectiveButton::body);
    type.Field("background", &PerspectiveButton::background);
    type.Field("shadowFill", &PerspectiveButton::shadowFill);
    type.Field("shadow", &PerspectiveButton::shadow);
    type.Field("height", &PerspectiveButton::height);
    type.Field("elements", &PerspectiveButton::elements);
    type.Method("Down", &PerspectiveButton::Down);
    type.Method("Released", &PerspectiveButton::Released);
}

void PerspectiveButton::Awake() {
    // Leaves `trigger` null, which Start checks.
    if (!body || !background || !shadow) return Destroy();
    trigger = GetObject().AddComponent<ButtonEventTrigger>();
    trigger->down.Add(this, &PerspectiveButton::Down);
    trigger->released.Add(this, &PerspectiveButton::Released);
    if (height == 0.0f) height = shadow->effectDistance.y;
}

void PerspectiveButton::Start() {
    if (!trigger || !shadowFill) return;
    shadowFill->color = shadow->effectColor;
    RectTransform& side = shadowFill->GetRect();
    // A height of -8 gives a strip 8 tall, centred at -4.
    side.SetSizeDelta({side.SizeDelta().x, std::abs(height)});
    side.SetLocalPosition({0.0f, height * 0.5f, 0.0f});
}

void PerspectiveButton::SetDown(bool isDown) {
    // A repeated press or a stray release must not shift anything twice. As the moves are
    // relative, `height` has to stay the same between press and release for them to cancel out.
    if (std::exchange(m_isDown, isDown) == isDown) return;
    const Vector3 travel = Axis::UP * (isDown ? height : -height);
    shadow->SetEnabled(!isDown);
    body->SetLocalPosition(body->LocalPosition() + travel);
    if (shadowFill) shadowFill->SetEnabled(!isDown);
    for (const Ref<RectTransform>& element : elements)
        element->SetLocalPosition(element->LocalPosition() - travel);
}

}  // namespace Orvane::UI::WidgetsButton
