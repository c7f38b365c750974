#include "engine/audio/register_types.h"

#include "engine/reflect/registry.h"

namespace Engine {

void RegisterAudioTypes() {}

}  // namespace Engine
