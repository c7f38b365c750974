#pragma once

#include "mobile/analytics/analytics_platform.h"

namespace Orvane::MobileToolkit::Analytics {

class FirebaseAnalytics : public AnalyticsPlatform {
public:
    void SetConsent(bool consent) override;
    void GDPRForgetUser() override {}
    /// Throws `ValueError` for a parameter that is no text, number or bool.
    void LogEvent(const std::string& eventName, const std::optional<EventData>& data,
                  std::optional<float>) override;
};

}  // namespace Orvane::MobileToolkit::Analytics
