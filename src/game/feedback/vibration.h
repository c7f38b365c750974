#pragma once

#include "engine/device/haptics.h"
#include "game/tollan.h"

namespace Tollan {

/// Plays a haptic, or a plain vibration on a device without haptics, unless the player has switched them off.
void Vibrate(HapticType type);

/// The same without the plain vibration, which is too coarse for what happens often.
void PlayHaptic(HapticType type);

}  // namespace Tollan
