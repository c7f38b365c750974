#include "input/register_types.h"

#include "engine/reflect/registry.h"

namespace Orvane {

void RegisterInputTypes() {}

}  // namespace Orvane
