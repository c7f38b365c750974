#pragma once

#include "engine/device/haptics.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/shadow.h"
#include "game/tollan.h"

namespace Tollan {

/// Shrinks the button beside it and hides its shadow while pressed; a click plays a haptic.
class OnButtonClick : public EventTrigger {
public:
    static void Reflect(Type<OnButtonClick>& type);

    void OnPointerDown(const PointerEvent&) override { ToggleVisualButton(); }
    void OnPointerUp(const PointerEvent&) override { ToggleVisualButton(); }
    void ToggleVisualButton();
    void PlayVibration();

    float scaleResize = 0.9f;  ///< The scale while pressed, whatever it is otherwise.
    HapticType type = HapticType::Selection;

private:
    void Start() override;

    Ref<Shadow> shadow;
    Vector3 initialScale{1.0f};
    bool buttonUnClicked = true;
};

}  // namespace Tollan
