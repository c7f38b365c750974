#pragma once

#include "engine/ui/event_trigger.h"
#include "engine/ui/pointer_handlers.h"
#include "game/tollan.h"

namespace Tollan {

/// Reports the presses on its object.
class ButtonEventTrigger : public EventTrigger {
public:
    static void Reflect(Type<ButtonEventTrigger>& type);

    void OnPointerDown(const PointerEvent&) override { down.Raise(); }
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override { on = true; }
    void OnPointerExit(const PointerEvent&) override { on = false; }
    /// `released` keeps its listeners.
    void Clear();

    Event<> down;
    Event<> up;        ///< The finger was lifted over it.
    Event<> released;  ///< The finger was lifted anywhere.

private:
    void OnDisable() override { on = false; }

    bool on = false;
};

}  // namespace Tollan
