#include "math/register_types.h"

#include "engine/reflect/registry.h"

namespace Orvane {

void RegisterMathTypes() {}

}  // namespace Orvane
