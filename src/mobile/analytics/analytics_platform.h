#pragma once

#include <optional>
#include <string>

#include "foundation/orvane.h"
#include "mobile/ads/ad_types.h"
#include "mobile/analytics/event_data.h"
#include "mobile/consent/gdpr_forgettable.h"

namespace Orvane::MobileToolkit::Analytics {

/// The adapter to one analytics service. This base turns each typed call into a named event with parameters.
class AnalyticsPlatform : public Object, public GDPR::IGDPRForgettable {
public:
    using Network = const Ads::NetworkName&;

    static void Reflect(Type<AnalyticsPlatform>& type) { type.Base<GDPR::IGDPRForgettable>(); }

    void LogSession();
    virtual void LogAdBannerShown(const std::string& placementID, Network network);
    virtual void LogAdBannerClicked(const std::string& placementID, Network network);
    virtual void LogAdInterstitialShown(const std::string& placementID, Network network);
    virtual void LogAdInterstitialClicked(const std::string& placementID, Network network);
    virtual void LogAdRewardedShown(const std::string& placementID, Network network);
    virtual void LogAdRewardedClicked(const std::string& placementID, Network network);
    virtual void LogFloatingSpaceShown(const std::string& placementID);
    virtual void LogFloatingSpaceClicked(const std::string& placementID);
    virtual void LogLevelStarted(int level, const std::string& progressionPhase);
    virtual void LogLevelSuccess(int level, std::optional<int> score, const std::string& progressionPhase);
    virtual void LogLevelFailed(int level, std::optional<int> score, const std::string& progressionPhase);

    virtual void SetConsent(bool consent) = 0;
    /// A service takes as much of the data and the value as it has room for.
    virtual void LogEvent(const std::string& eventName, const std::optional<EventData>& data = {},
                          std::optional<float> valueToSum = {}) = 0;
};

}  // namespace Orvane::MobileToolkit::Analytics
