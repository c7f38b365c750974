#include "engine/ui/register_types.h"

#include "engine/reflect/registry.h"

namespace Engine {

void RegisterUiTypes() {}

}  // namespace Engine
