/*
 * Supplies the default form of the typed analytics calls: a name from AnalyticsEvents plus
 * parameters, passed to the adapter's own LogEvent. An adapter that overrides just LogEvent thus
 * still receives ad and level events. AdData and LevelData build the longer parameter lists and
 * fix their order. None of these calls gives a value to sum.
 */
#include "mobile/analytics/analytics_platform.h"

#include "mobile/analytics/analytics_events.h"
#include "mobile/startup/mobile_toolkit_profile.h"

namespace Orvane::MobileToolkit::Analytics {
namespace {

using Common::MobileToolkitProfile;

// Lists the placement, the count if there is one, then the network. An unknown network stays in
// the list as null. For the third interstitial at "menu" with no network, the result is placement
// "menu", count 3, network null.
EventData AdData(const std::string& placementID, const Ads::NetworkName& network,
                 std::optional<int> count = {}) {
    EventData data{{AnalyticsParameters::Placement, placementID}};
    if (count) data.emplace_back(AnalyticsParameters::Count, *count);
    data.emplace_back(AnalyticsParameters::Network, network ? Value(*network) : Value());
    return data;
}

// The index is sent in any case, the score and phase just when present. A score of 0 is present,
// since the test asks whether the optional holds a value: level 4 with score 0 and no phase gives
// index 4, score 0.
EventData LevelData(int level, std::optional<int> score, const std::string& progressionPhase) {
    EventData data{{AnalyticsParameters::Index, level}};
    if (score) data.emplace_back(AnalyticsParameters::Score, *score);
    if (!progressionPhase.empty()) data.emplace_back(AnalyticsParameters::Progression, progressionPhase);
    return data;
}

}  // namespace

// Not virtual, so each adapter reports a session as a plain event through its own LogEvent.
void AnalyticsPlatform::LogSession() {
    LogEvent(AnalyticsEvents::SessionStart);
}

void AnalyticsPlatform::LogAdBannerShown(const std::string& placementID, Network network) {
    // Banners carry no count, unlike shown interstitial and rewarded ads.
    LogEvent(AnalyticsEvents::AdBannerShown, AdData(placementID, network));
}

void AnalyticsPlatform::LogAdBannerClicked(const std::string& placementID, Network network) {
    LogEvent(AnalyticsEvents::AdBannerClicked, AdData(placementID, network));
}

void AnalyticsPlatform::LogAdInterstitialShown(const std::string& placementID, Network network) {
    // Read at the moment of the call, so the profile must be updated before this if the count is
    // to include the ad just shown.
    const int count = MobileToolkitProfile::Instance().AdsInterSeenCount();
    LogEvent(AnalyticsEvents::AdInterstitialShown, AdData(placementID, network, count));
}

void AnalyticsPlatform::LogAdInterstitialClicked(const std::string& placementID, Network network) {
    LogEvent(AnalyticsEvents::AdInterstitialClicked, AdData(placementID, network));
}

void AnalyticsPlatform::LogAdRewardedShown(const std::string& placementID, Network network) {
    const int count = MobileToolkitProfile::Instance().AdsRewardedSeenCount();
    LogEvent(AnalyticsEvents::AdRewardedShown, AdData(placementID, network, count));
}

void AnalyticsPlatform::LogAdRewardedClicked(const std::string& placementID, Network network) {
    LogEvent(AnalyticsEvents::AdRewardedClicked, AdData(placementID, network));
}

void AnalyticsPlatform::LogFloatingSpaceShown(const std::string& placementID) {
    // Leaves the network out altogether, where AdData would send it as null.
    LogEvent(AnalyticsEvents::FloatingSpaceShown, EventData{{AnalyticsParameters::Placement, placementID}});
}

void AnalyticsPlatform::LogFloatingSpaceClicked(const std::string& placementID) {
    LogEvent(AnalyticsEvents::FloatingSpaceClicked, EventData{{AnalyticsParameters::Placement, placementID}});
}

void AnalyticsPlatform::LogLevelStarted(int level, const std::string& progressionPhase) {
    // Passing nullopt keeps the score parameter out of the start event.
    LogEvent(AnalyticsEvents::LevelStart, LevelData(level, std::nullopt, progressionPhase));
}

void AnalyticsPlatform::LogLevelSuccess(int level, std::optional<int> score,
                                        const std::string& progressionPhase) {
    LogEvent(AnalyticsEvents::LevelSuccess, LevelData(level, score, progressionPhase));
}

void AnalyticsPlatform::LogLevelFailed(int level, std::optional<int> score,
                                       const std::string& progressionPhase) {
    // Carries the same parameters as a success, so the event name alone tells the two apart.
    LogEvent(AnalyticsEvents::LevelFail, LevelData(level, score, progressionPhase));
}

}  // namespace Orvane::MobileToolkit::Analytics
