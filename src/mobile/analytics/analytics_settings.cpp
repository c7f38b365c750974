/*
 * Registers the settings' fields with reflection and loads the asset that holds them. The
 * registered texts are the names by which reflection knows the fields, so a new member needs a
 * line in Reflect as well.
 */
#include "mobile/analytics/analytics_settings.h"

#include "engine/scene/resources.h"

namespace Orvane::MobileToolkit::Analytics {

void AnalyticsSettings::Reflect(Type<AnalyticsSettings>& type) {
    type.Field("SendAnalyticsInDebug", &AnalyticsSettings::SendAnalyticsInDebug);
    type.Field("SendConnectionEvents", &AnalyticsSettings::SendConnectionEvents);
    type.Field("TenjinAPIKey", &AnalyticsSettings::TenjinAPIKey);
    type.Field("Adjust_AppToken", &AnalyticsSettings::Adjust_AppToken);
    type.Field("Adjust_ForceSandboxMode", &AnalyticsSettings::Adjust_ForceSandboxMode);
    type.Field("Adjust_InterShowEvent", &AnalyticsSettings::Adjust_InterShowEvent);
    type.Field("Adjust_RewardedShowEvent", &AnalyticsSettings::Adjust_RewardedShowEvent);
    type.Field("AppsFlyer_ForceSandboxMode", &AnalyticsSettings::AppsFlyer_ForceSandboxMode);
    type.Field("AppsFlyer_DeveloperKey", &AnalyticsSettings::AppsFlyer_DeveloperKey);
    type.Field("AppsFlyer_iOSAppID", &AnalyticsSettings::AppsFlyer_iOSAppID);
    type.Field("AppsFlyer_AndroidAppID", &AnalyticsSettings::AppsFlyer_AndroidAppID);
}

std::shared_ptr<AnalyticsSettings> AnalyticsSettings::GetSettings() {
    // Keeps no copy here and asks Resources on each call. ZorAnalytics::Initialize reads the
    // result directly in debug builds, so it relies on the asset being found under this path.
    return Resources::Load<AnalyticsSettings>(RESOURCES_PATH);
}

}  // namespace Orvane::MobileToolkit::Analytics
