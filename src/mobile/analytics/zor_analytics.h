#pragma once

#include <optional>
#include <string>

#include "mobile/ads/ad_types.h"
#include "mobile/analytics/event_data.h"

namespace Orvane::MobileToolkit::Analytics {

/// Hands each event to every analytics service in turn. Before `Initialize` has taken effect, events go
/// nowhere.
class ZorAnalytics {
public:
    /// Makes one of each registered `AnalyticsPlatform`: at once, or when the consent panel is accepted. A
    /// debug build makes none unless the settings ask for it.
    static void Initialize();
    static bool IsInitialized();

    static void LogSessionStart();
    static void LogAdBannerShown(const std::string& placementID, const Ads::NetworkName& network);
    static void LogAdBannerClicked(const std::string& placementID, const Ads::NetworkName& network);
    static void LogAdInterstitialShown(const std::string& placementID, const Ads::NetworkName& network);
    static void LogAdInterstitialClicked(const std::string& placementID, const Ads::NetworkName& network);
    static void LogAdRewardedShown(const std::string& placementID, const Ads::NetworkName& network);
    static void LogAdRewardedClicked(const std::string& placementID, const Ads::NetworkName& network);
    static void LogFloatingSpaceShown(const std::string& placementID);
    static void LogFloatingSpaceClicked(const std::string& placementID);

    // A phase is written as "world:stage".
    static void LogLevelStarted(int level, const std::string& progressionPhase = {});
    static void LogLevelSuccess(int level, std::optional<int> score = {},
                                const std::string& progressionPhase = {});
    static void LogLevelFailed(int level, std::optional<int> score = {},
                               const std::string& progressionPhase = {});

    static void LogEvent(const std::string& eventName, const std::optional<EventData>& data = {},
                         std::optional<float> valueToSum = {});
};

}  // namespace Orvane::MobileToolkit::Analytics
