#pragma once

#include "engine/ui/event_trigger.h"
#include "foundation/orvane.h"

namespace Orvane::UI::WidgetsButton {

/// Tells code about presses on its object.
class ButtonEventTrigger : public EventTrigger {
public:
    static void Reflect(Type<ButtonEventTrigger>& type) {
        type.Base<EventTrigger>();
        type.State("on", &ButtonEventTrigger::on);
        type.Method("Clear", &ButtonEventTrigger::Clear);
    }

    void OnPointerEnter(const PointerEvent&) override { on = true; }
    void OnPointerExit(const PointerEvent&) override { on = false; }
    void OnPointerDown(const PointerEvent&) override { down.Raise(); }
    void OnPointerUp(const PointerEvent&) override {
        if (on) up.Raise();
        released.Raise();
    }

    /// The listeners of `released` stay.
    void Clear() {
        down.Clear();
        up.Clear();
    }

    Event<> down;
    Event<> up;        ///< Only when the finger is lifted over the object.
    Event<> released;  ///< Wherever it is lifted.

protected:
    bool on = false;  ///< The pointer is over the object.
};

}  // namespace Orvane::UI::WidgetsButton
