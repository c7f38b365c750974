#include "mobile/register_types.h"

#include "engine/reflect/registry.h"

namespace Orvane {

void RegisterMobileTypes() {}

}  // namespace Orvane
