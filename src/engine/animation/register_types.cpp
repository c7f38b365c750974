#include "engine/animation/register_types.h"

#include "engine/reflect/registry.h"

namespace Engine {

void RegisterAnimationTypes() {}

}  // namespace Engine
