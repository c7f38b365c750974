#pragma once

#include "engine/device/haptics.h"
#include "game/tollan.h"

namespace Tollan {

class ButtonEventTrigger;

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

}  // namespace Tollan
