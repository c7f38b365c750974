/*
 * Hands three localization types to the reflection registry in a single call, under the Toolkit
 * module.
 */
#include "localization/register_types.h"

#include "engine/reflect/registry.h"
#include "localization/localized_text.h"

namespace Orvane {

void RegisterLocalizationTypes() {
    using namespace Localization;
    Registry::Add<LocalizationFile, LocalizationManager, LocalizedText>(Module::Toolkit);
}

}  // namespace Orvane
