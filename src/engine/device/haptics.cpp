#include "engine/device/haptics.h"

#include "engine/core/log.h"
#include "engine/reflect/enum_names.h"

namespace Engine {

Haptics& Haptics::Current() {
    if (!current) current = std::make_shared<Haptics>();
    return *current.Get();
}

void Haptics::Play(HapticType type) {
    Log::Info("[Haptics] Play " + EnumName(type));
}

}  // namespace Engine
