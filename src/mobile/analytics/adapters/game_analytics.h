/*
 * Declares the adapter that gives ads and levels event kinds of their own in place of the base
 * class's named events. Since it overrides those typed calls, they do not reach LogEvent, which is
 * left with the session start and events sent by name.
 */
#pragma once

#include "mobile/analytics/analytics_platform.h"

namespace Orvane::MobileToolkit::Analytics {

/// Sends levels as progression events, ads as ad events, and the rest as design events without their data.
class GameAnalytics : public AnalyticsPlatform {
public:
    // Takes the network's place in ad events that come without one, as those of floating spaces
    // do.
    static constexpr const char* AD_UNKNOWN_SDK = "default";
    // Followed by the level padded to four digits, so that names sort in level order up to 9999:
    // level_0012 comes before level_0100.
    static constexpr const char* PREFIX_LEVEL = "level_";

    GameAnalytics();

    void LogAdBannerShown(const std::string& placementID, Network network) override;
    void LogAdBannerClicked(const std::string& placementID, Network network) override;
    void LogAdInterstitialShown(const std::string& placementID, Network network) override;
    void LogAdInterstitialClicked(const std::string& placementID, Network network) override;
    void LogAdRewardedShown(const std::string& placementID, Network network) override;
    void LogAdRewardedClicked(const std::string& placementID, Network network) override;
    void LogFloatingSpaceShown(const std::string& placementID) override;
    void LogFloatingSpaceClicked(const std::string& placementID) override;
    void LogLevelStarted(int level, const std::string& progressionPhase) override;
    void LogLevelSuccess(int level, std::optional<int> score, const std::string& progressionPhase) override;
    void LogLevelFailed(int level, std::optional<int> score, const std::string& progressionPhase) override;

    void SetConsent(bool consent) override;
    void GDPRForgetUser() override {}
    void LogEvent(const std::string& eventName, const std::optional<EventData>&,
                  std::optional<float>) override;
};

}  // namespace Orvane::MobileToolkit::Analytics
