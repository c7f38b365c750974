/*
 * Fans analytics calls out to the enabled platforms. Initialize waits for the consent answer,
 * creates the platforms, hands them the consent and logs the session; after that each Log call
 * goes through SendToAll to the shared list. Until then, and in debug builds without
 * SendAnalyticsInDebug, the list is empty, so calls do nothing and are not queued.
 */
#include "mobile/analytics/zor_analytics.h"

#include "engine/core/errors.h"
#include "engine/reflect/access.h"
#include "engine/reflect/registry.h"
#include "foundation/debug.h"
#include "mobile/analytics/analytics_platform.h"
#include "mobile/analytics/analytics_settings.h"
#include "mobile/consent/gdpr.h"
#include "mobile/startup/mobile_toolkit_profile.h"

namespace Orvane::MobileToolkit::Analytics {
namespace {

using Common::MobileToolkitProfile;

// Owns the platforms, which CreatePlatforms adds and nothing here removes.
ClassWide<std::vector<std::unique_ptr<AnalyticsPlatform>>> _EnabledAnalytics;
ClassWide<bool> s_Initialized;
// The consent listener is a free function, so this object serves as the owner it is registered
// under.
ClassWide<Object> listenerOwner;

/// A service that fails stops neither the others nor the caller.
void SendToAll(auto operation, const auto&... arguments) {
    for (const auto& platform : _EnabledAnalytics.Get()) {
        // Invoking through the member pointer still dispatches virtually, so an adapter's override
        // runs. Default arguments do not apply to such a call, so callers must pass each
        // parameter.
        Guarded(platform.get(), [&] { std::invoke(operation, *platform, arguments...); });
    }
}

// Takes the answer from the profile and not from the event, so CreatePlatforms can call it
// directly. The profile must hold the new answer before the event is raised.
void OnGDPRConsentChanged() {
    SendToAll(&AnalyticsPlatform::SetConsent, MobileToolkitProfile::Instance().AnalyticsConsent());
}

void CreatePlatforms() {
    // An adapter needs no entry in a list here; being known to the registry as derived from
    // AnalyticsPlatform gets it created.
    for (const TypeInfo* type : Registry::TypesDerivedFrom(TypeOf<AnalyticsPlatform>())) {
        _EnabledAnalytics->push_back(Create<AnalyticsPlatform>(*type));
    }
    // Comes after the loop because SendToAll reaches just the platforms already in the list. An
    // answer given earlier is pushed by hand, since the listener below hears only later changes.
    if (MobileToolkitProfile::Instance().IsConsentAnswered()) OnGDPRConsentChanged();
    GDPR::OnConsentChanged->Add(&listenerOwner.Get(), &OnGDPRConsentChanged);
}

}  // namespace

void ZorAnalytics::Initialize() {
    // Registers itself as the consent callback and leaves, so no platform is created while the
    // answer is pending.
    if (MobileToolkitProfile::Instance().IsConsentPending()) return GDPR::AddConsentCallback(&Initialize);
    // Several early calls may each have registered a callback. The first to run does the work and
    // the rest stop here, so platforms are not created twice and the session is logged once.
    if (s_Initialized) return;
    // The settings are loaded just for a debug build, as the first test settles the matter
    // otherwise.
    if (!Debug::isDebugBuild() || AnalyticsSettings::GetSettings()->SendAnalyticsInDebug) CreatePlatforms();
    LogSessionStart();
    // Set even if no platform was created, so IsInitialized does not tell whether events are being
    // sent.
    s_Initialized = true;
}

bool ZorAnalytics::IsInitialized() {
    return s_Initialized.Get();
}

void ZorAnalytics::LogSessionStart() {
    SendToAll(&AnalyticsPlatform::LogSession);
}

void ZorAnalytics::LogAdBannerShown(const std::string& placementID, const Ads::NetworkName& network) {
    SendToAll(&AnalyticsPlatform::LogAdBannerShown, placementID, network);
}

void ZorAnalytics::LogAdBannerClicked(const std::string& placementID, const Ads::NetworkName& network) {
    SendToAll(&AnalyticsPlatform::LogAdBannerClicked, placementID, network);
}

void ZorAnalytics::LogAdInterstitialShown(const std::string& placementID, const Ads::NetworkName& network) {
    SendToAll(&AnalyticsPlatform::LogAdInterstitialShown, placementID, network);
}

void ZorAnalytics::LogAdInterstitialClicked(const std::string& placementID, const Ads::NetworkName& network) {
    SendToAll(&AnalyticsPlatform::LogAdInterstitialClicked, placementID, network);
}

void ZorAnalytics::LogAdRewardedShown(const std::string& placementID, const Ads::NetworkName& network) {
    SendToAll(&AnalyticsPlatform::LogAdRewardedShown, placementID, network);
}

void ZorAnalytics::LogAdRewardedClicked(const std::string& placementID, const Ads::NetworkName& network) {
    SendToAll(&AnalyticsPlatform::LogAdRewardedClicked, placementID, network);
}

void ZorAnalytics::LogFloatingSpaceShown(const std::string& placementID) {
    SendToAll(&AnalyticsPlatform::LogFloatingSpaceShown, placementID);
}

void ZorAnalytics::LogFloatingSpaceClicked(const std::string& placementID) {
    SendToAll(&AnalyticsPlatform::LogFloatingSpaceClicked, placementID);
}

void ZorAnalytics::LogLevelStarted(int level, const std::string& progressionPhase) {
    SendToAll(&AnalyticsPlatform::LogLevelStarted, level, progressionPhase);
}

void ZorAnalytics::LogLevelSuccess(int level, std::optional<int> score, const std::string& progressionPhase) {
    SendToAll(&AnalyticsPlatform::LogLevelSuccess, level, score, progressionPhase);
}

void ZorAnalytics::LogLevelFailed(int level, std::optional<int> score, const std::string& progressionPhase) {
    SendToAll(&AnalyticsPlatform::LogLevelFailed, level, score, progressionPhase);
}

// Hands data and value over whole and leaves the choice to the adapters: Firebase drops the value,
// and GameAnalytics drops both.
void ZorAnalytics::LogEvent(const std::string& eventName, const std::optional<EventData>& data,
                            std::optional<float> valueToSum) {
    SendToAll(&AnalyticsPlatform::LogEvent, eventName, data, valueToSum);
}

}  // namespace Orvane::MobileToolkit::Analytics
