#include "game/screens/widgets/button_vibration.h"

#include "game/feedback/vibration.h"
#include "game/screens/widgets/button_event_trigger.h"

namespace Tollan {

void ButtonVibration::Reflect(Type<ButtonVibration>& type) {
    type.Field("type", &ButtonVibration::type);
    type.Field("onUp", &ButtonVibration::onUp);
    type.Field("onDown", &ButtonVibration::onDown);
}

void ButtonVibration::Awake() {
    trigger = GetObject().AddComponent<ButtonEventTrigger>();
    trigger->down.Add(this, [this] {
        if (onDown) PlayHaptic(type);
    });
    trigger->up.Add(this, [this] {
        if (onUp) PlayHaptic(type);
    });
}

}  // namespace Tollan
