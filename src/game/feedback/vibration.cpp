/*
 * Reads the saved vibration setting at each call, so a change counts from the next haptic on.
 */
#include "game/feedback/vibration.h"

#include "game/save/save.h"

namespace Tollan {

void Vibrate(HapticType type) {
    if (Save::data->vibrations) Haptics::Current().PlayOrVibrate(type);
}

void PlayHaptic(HapticType type) {
    if (Save::data->vibrations) Haptics::Current().Play(type);
}

}  // namespace Tollan
