#include "ui/register_types.h"

#include "engine/reflect/registry.h"

namespace Orvane {

void RegisterUiTypes() {}

}  // namespace Orvane
