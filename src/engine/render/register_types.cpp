#include "engine/render/register_types.h"

#include "engine/reflect/registry.h"

namespace Engine {

void RegisterRenderTypes() {}

}  // namespace Engine
