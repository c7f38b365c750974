#include "engine/physics/register_types.h"

#include "engine/reflect/registry.h"

namespace Engine {

void RegisterPhysicsTypes() {}

}  // namespace Engine
