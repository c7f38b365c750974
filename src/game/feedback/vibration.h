#pragma once

#include "engine/device/haptics.h"
#include "game/tollan.h"

namespace Tollan {

/// Plays a haptic, or a plain vibration on a device without haptics, unless the player has switched them off.
void Vibrate(HapticType type);

}  // namespace Tollan
