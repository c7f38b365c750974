/*
 * Loads the build settings asset through the resource system, and names the two switches that are
 * stored in it.
 */
#include "mobile/startup/build_settings.h"

namespace Orvane::MobileToolkit::BuildSystem {

void BuildSettings::Reflect(Type<BuildSettings>& type) {
    type.Field("EnableiOS14ATTFlow", &BuildSettings::EnableiOS14ATTFlow);
    type.Field("AutomaticallyGenerateManifest", &BuildSettings::AutomaticallyGenerateManifest);
}

std::shared_ptr<BuildSettings> BuildSettings::GetSettings() {
    return Resources::Load<BuildSettings>(RESOURCES_PATH);
}

}  // namespace Orvane::MobileToolkit::BuildSystem
