#pragma once

#include "engine/device/haptics.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/shadow.h"
#include "game/tollan.h"

namespace Tollan {

class ButtonEventTrigger;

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

/// Plays a haptic when its object is pressed, or let go, or both.
class ButtonVibration : public Component {
public:
    static void Reflect(Type<ButtonVibration>& type);

    HapticType type = HapticType::Selection;
    bool onUp = true;
    bool onDown = false;

private:
    void Awake() override;

    Ref<ButtonEventTrigger> trigger;
};

/// Lets the back key click the button beside it, as long as a finger could: so the key closes whichever panel
/// is on top.
class BackKeyButton : public Component {
private:
    void Update() override;

    static inline ClassWide<long> answeredFrame;  ///< One press closes one panel.
};

}  // namespace Tollan
