#include "foundation/register_types.h"

#include "engine/reflect/registry.h"

namespace Orvane {

void RegisterFoundationTypes() {}

}  // namespace Orvane
