/*
 * Holds the names under which events and their parameters are sent. AnalyticsPlatform's typed
 * calls pair them up, and the adapters pass them on as they stand, save that GameAnalytics turns
 * underscores into colons. A service tells events apart by these texts, so a changed one counts as
 * a new event beside the old.
 */
#pragma once

namespace Orvane::MobileToolkit::Analytics {

namespace AnalyticsEvents {
inline constexpr const char* SessionStart = "session_start";
inline constexpr const char* AdBannerShown = "ad_banner_show";
inline constexpr const char* AdBannerClicked = "ad_banner_click";
inline constexpr const char* AdInterstitialShown = "ad_interstitial_show";
inline constexpr const char* AdInterstitialClicked = "ad_interstitial_click";
inline constexpr const char* AdRewardedShown = "ad_rewarded_show";
inline constexpr const char* AdRewardedClicked = "ad_rewarded_click";
inline constexpr const char* FloatingSpaceShown = "ad_floatingspace_show";
inline constexpr const char* FloatingSpaceClicked = "ad_floatingspace_click";
inline constexpr const char* LevelStart = "level_start";
inline constexpr const char* LevelSuccess = "level_success";
inline constexpr const char* LevelFail = "level_fail";
// Not a whole name: the trailing underscore expects a suffix from the code that logs the event.
inline constexpr const char* GDPRAdConsentPrefix = "gdpr_adconsent_";
inline constexpr const char* GDPRAnalyticsConsentPrefix = "gdpr_analyticsconsent_";
inline constexpr const char* GDPRForgetMe = "gdpr_forgetme";
inline constexpr const char* GDPRInitialConsent = "gdpr_initialconsent";
}  // namespace AnalyticsEvents

namespace AnalyticsParameters {
inline constexpr const char* Placement = "placement";
// Sent with a null value when the network is unknown.
inline constexpr const char* Network = "network";
// Carries the profile's count of ads seen when an interstitial or rewarded ad is shown.
inline constexpr const char* Count = "count";
inline constexpr const char* Index = "index";
inline constexpr const char* Score = "score";
// Left out when the level has no phase.
inline constexpr const char* Progression = "progression";
}  // namespace AnalyticsParameters

}  // namespace Orvane::MobileToolkit::Analytics
