#include "game/screens/widgets/button_event_trigger.h"

namespace Tollan {

void ButtonEventTrigger::Reflect(Type<ButtonEventTrigger>& type) {
    type.Base<EventTrigger>();
    type.State("on", &ButtonEventTrigger::on);
    type.Method("Clear", &ButtonEventTrigger::Clear);
}

void ButtonEventTrigger::OnPointerUp(const PointerEvent&) {
    if (on) up.Raise();
    released.Raise();
}

void ButtonEventTrigger::Clear() {
    down.Clear();
    up.Clear();
}

}  // namespace Tollan
