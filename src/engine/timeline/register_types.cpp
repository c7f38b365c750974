#include "engine/timeline/register_types.h"

#include "engine/reflect/registry.h"

namespace Engine {

void RegisterTimelineTypes() {}

}  // namespace Engine
