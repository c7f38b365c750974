#include "samples/register_types.h"

#include "engine/reflect/registry.h"

namespace Orvane {

void RegisterSampleTypes() {}

}  // namespace Orvane
