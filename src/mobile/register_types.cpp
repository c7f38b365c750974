/*
 * Adds the toolkit's component and asset types to the engine's registry under Module::Toolkit.
 * RegisterMobileTypes is the one entry point and runs a helper for each area: start-up, ads,
 * analytics and native features. The helpers sit in an unnamed namespace, so nothing outside can
 * register one area alone.
 */
#include "mobile/register_types.h"

#include "engine/reflect/registry.h"
#include "mobile/ads/ad_manager.h"
#include "mobile/ads/ad_settings.h"
#include "mobile/ads/fake/editor_fake_ads_platform.h"
#include "mobile/ads/mediation/app_lovin_max_platform.h"
#include "mobile/analytics/adapters/engine_analytics.h"
#include "mobile/analytics/adapters/facebook_analytics.h"
#include "mobile/analytics/adapters/facebook_manager.h"
#include "mobile/analytics/adapters/firebase_analytics.h"
#include "mobile/analytics/adapters/game_analytics.h"
#include "mobile/analytics/analytics_settings.h"
#include "mobile/analytics/sdk/game_analytics_sdk.h"
#include "mobile/attribution/other_services.h"
#include "mobile/attribution/tenjin_manager.h"
#include "mobile/consent/gdpr_link.h"
#include "mobile/consent/gdpr_panel.h"
#include "mobile/consent/gdpr_privacy.h"
#include "mobile/native/android/android_features.h"
#include "mobile/native/android/android_native.h"
#include "mobile/native/standalone_native.h"
#include "mobile/native/zor_native.h"
#include "mobile/notifications/local_notification_manager.h"
#include "mobile/remote_settings/remote_settings_manager.h"
#include "mobile/startup/build_settings.h"
#include "mobile/startup/mobile_toolkit.h"
#include "mobile/widgets/rewarded_ad_button.h"
#include "mobile/widgets/safe_zone_ui_container.h"

namespace Orvane::MobileToolkit {
namespace {

void RegisterStartUp() {
    // MobileToolkit is the class here. Inside the namespace of the same name, the lookup finds the
    // class first.
    Registry::Add<MobileToolkit, InternetChecker, BuildSystem::BuildSettings, GDPR::GDPRPanel,
                  GDPR::GDPRPrivacy, GDPR::GDPRLink>(Module::Toolkit);
}

// The using directives stay inside the helpers, so that the short names of one area do not clash
// with those of another.
void RegisterAds() {
    using namespace Ads;
    Registry::Add<AdManager, AdSettings, EditorFakeAds::EditorFakeAdsPlatform,
                  AppLovinMAX::AppLovinMaxPlatform, UI::Widgets::RewardedAdButton,
                  UI::Widgets::SafeZoneUIContainer>(Module::Toolkit);
}

void RegisterAnalytics() {
    using namespace Analytics;
    using namespace ThirdParties;
    // Events reach the services in this order.
    Registry::Add<FacebookAnalytics, FirebaseAnalytics, GameAnalytics, EngineAnalytics>(Module::Toolkit);
    // Kept apart from the list above, whose order matters to events. A service that receives
    // events belongs up there, at its place in the order.
    Registry::Add<AnalyticsSettings, FacebookManager, GameAnalyticsComponent, TenjinSDK::TenjinManager,
                  TenjinSDK::AdjustManager, AppsFlyerSDK::AppsFlyerManager, WexarySDK::WexaryManager,
                  EngineRemoteSettings::RemoteSettingsManager>(Module::Toolkit);
}

// The two platforms add their features themselves in Awake, so most feature classes are not
// listed. Android::Dialogs is, and it has the reflected DialogCallback that messages from Java
// look up by name.
void RegisterNative() {
    using namespace Native;
    using namespace LocalNotification;
    Registry::Add<ZorNative, Standalone::StandaloneNative, Android::AndroidNative, Android::Dialogs,
                  LocalNotificationSettings, LocalNotificationManager>(Module::Toolkit);
}

}  // namespace
}  // namespace Orvane::MobileToolkit

// Defined in Orvane, outside the toolkit's namespace, so MobileToolkit:: below names the namespace
// and not the class. A helper for a new area takes effect only once it is called here.
void Orvane::RegisterMobileTypes() {
    MobileToolkit::RegisterStartUp();
    MobileToolkit::RegisterAds();
    MobileToolkit::RegisterAnalytics();
    MobileToolkit::RegisterNative();
}
