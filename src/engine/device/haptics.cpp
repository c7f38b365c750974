/*
 * Logs haptic requests, through an instance that `Current` makes on first use unless a subclass
 * was installed before.
 */
#include "engine/device/haptics.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/reflect/enum_names.h"

namespace Engine {

Haptics& Haptics::Current() {
    if (!current) current = std::make_shared<Haptics>();
    return *current;
}

void Haptics::Play(HapticType type) {
    Log::Info("[Haptics] Play " + EnumName(type));
}

void Haptics::PlayContinuous(float intensity, float sharpness, float seconds) {
    Log::Info(
        fmt::format("[Haptics] Play intensity {}, sharpness {} for {} s", intensity, sharpness, seconds));
}

void Haptics::PlayOrVibrate(HapticType type) {
    // Both calls are virtual, so a subclass without haptics need only override `IsSupported` to
    // send these requests to the current `Device` as vibrations.
    if (IsSupported()) {
        Play(type);
    } else {
        Device::Current().Vibrate();
    }
}

}  // namespace Engine
