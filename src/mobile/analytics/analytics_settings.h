/*
 * Declares the asset that configures analytics, with its switches, keys and event names. Code
 * obtains it through GetSettings.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "foundation/orvane.h"

namespace Orvane::MobileToolkit::Analytics {

class AnalyticsSettings : public Asset {
public:
    // Relative to a Resources folder and without the extension, while ASSETS_PATH gives the same
    // asset in full, so a rename must change both.
    static constexpr const char* RESOURCES_PATH = "MTAnalyticsSettings";
    static constexpr const char* ASSETS_PATH = "Assets/OrvaneConfig/Resources/MTAnalyticsSettings.asset";

    static void Reflect(Type<AnalyticsSettings>& type);
    static std::shared_ptr<AnalyticsSettings> GetSettings();

    // When false, a debug build creates no platforms and its events go nowhere. Other builds do
    // not consult it.
    bool SendAnalyticsInDebug = false;
    bool SendConnectionEvents = false;
    std::string TenjinAPIKey;

    // For attribution services that have no adapter.
    std::string Adjust_AppToken;
    bool Adjust_ForceSandboxMode = false;
    std::string Adjust_InterShowEvent;
    std::string Adjust_RewardedShowEvent;
    bool AppsFlyer_ForceSandboxMode = false;
    std::string AppsFlyer_DeveloperKey;
    std::string AppsFlyer_iOSAppID;
    std::string AppsFlyer_AndroidAppID;
};

}  // namespace Orvane::MobileToolkit::Analytics
