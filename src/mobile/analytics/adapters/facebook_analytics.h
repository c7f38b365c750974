#pragma once

#include <vector>

#include "mobile/analytics/analytics_platform.h"

namespace Orvane::MobileToolkit::Analytics {

/// Holds events back, less their value to sum, until the SDK is ready.
class FacebookAnalytics : public AnalyticsPlatform {
public:
    FacebookAnalytics();

    void SetConsent(bool consent) override;
    void GDPRForgetUser() override {}
    void LogEvent(const std::string& eventName, const std::optional<EventData>& data,
                  std::optional<float> valueToSum) override;

private:
    struct BufferedEvent {
        std::string EventName;
        std::optional<EventData> Data;
    };

    void FlushBufferedEvents();

    std::vector<BufferedEvent> m_BufferedEvents;
};

}  // namespace Orvane::MobileToolkit::Analytics
