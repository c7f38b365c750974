/*
 * Declares the settings asset that holds the switches for building and start-up.
 */
#pragma once

#include "engine/scene/resources.h"
#include "foundation/orvane.h"

namespace Orvane::MobileToolkit::BuildSystem {

class BuildSettings : public Asset {
public:
    // Names the same asset as ASSETS_PATH, but relative to the Resources folder and without the
    // extension, as Resources::Load takes it.
    static constexpr const char* RESOURCES_PATH = "MTBuildSettings";
    static constexpr const char* ASSETS_PATH = "Assets/OrvaneConfig/Resources/MTBuildSettings.asset";

    static void Reflect(Type<BuildSettings>& type);
    static std::shared_ptr<BuildSettings> GetSettings();

    bool EnableiOS14ATTFlow = false;            ///< Ask for tracking authorisation at start-up.
    bool AutomaticallyGenerateManifest = true;  ///< For build tools.
};

}  // namespace Orvane::MobileToolkit::BuildSystem
