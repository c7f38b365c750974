#include "frame/register_types.h"

#include "engine/reflect/registry.h"

namespace Orvane {

void RegisterFrameTypes() {}

}  // namespace Orvane
