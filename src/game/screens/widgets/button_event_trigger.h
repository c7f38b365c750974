#pragma once

#include "game/tollan.h"
#include "ui/widgets/button_event_trigger.h"

namespace Tollan {

/// The toolkit's trigger, for which a finger that is lifted after it was hidden is not over it.
class ButtonEventTrigger : public Orvane::UI::WidgetsButton::ButtonEventTrigger {
public:
    static void Reflect(Type<ButtonEventTrigger>& type) {
        type.Base<Orvane::UI::WidgetsButton::ButtonEventTrigger>();
    }

private:
    void OnDisable() override { on = false; }
};

}  // namespace Tollan
