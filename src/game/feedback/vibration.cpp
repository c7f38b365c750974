#include "game/feedback/vibration.h"

#include "engine/device/device.h"
#include "game/save/save.h"

namespace Tollan {

void Vibrate(HapticType type) {
    if (!Save::data->vibrations) return;
    if (Haptics::Current().IsSupported()) {
        Haptics::Current().Play(type);
    } else {
        Device::Current().Vibrate();
    }
}

}  // namespace Tollan
