#include "localization/register_types.h"

#include "engine/reflect/registry.h"

namespace Orvane {

void RegisterLocalizationTypes() {}

}  // namespace Orvane
