#pragma once

#include "engine/ui/event_trigger.h"
#include "foundation/orvane.h"

namespace Orvane::UI::WidgetsButton {

/// Tells code about presses on its object.
class ButtonEventTrigger : public EventTrigger {
public:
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

private:
    bool on = false;
};

}  // namespace Orvane::UI::WidgetsButton
