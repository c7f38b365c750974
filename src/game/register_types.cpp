#include "game/register_types.h"

#include "engine/reflect/registry.h"

namespace Tollan {

void RegisterGameTypes() {}

}  // namespace Tollan
