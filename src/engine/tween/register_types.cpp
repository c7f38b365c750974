/*
 * Defines the registration call for the tween types, which registers nothing.
 */
#include "engine/tween/register_types.h"

#include "engine/reflect/registry.h"

namespace Engine {

void RegisterTweenTypes() {}

}  // namespace Engine
