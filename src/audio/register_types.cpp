#include "audio/register_types.h"

#include "engine/reflect/registry.h"

namespace Orvane {

void RegisterAudioTypes() {}

}  // namespace Orvane
