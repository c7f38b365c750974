#include "engine/scene/register_types.h"

#include "engine/reflect/registry.h"

namespace Engine {

void RegisterSceneTypes() {}

}  // namespace Engine
