/*
 * Passes events and their data to the engine's analytics SDK as custom events. The value to sum is
 * dropped, and typed ad and level calls arrive as named events from the base class.
 */
#pragma once

#include "mobile/analytics/analytics_platform.h"
#include "mobile/analytics/sdk/engine_analytics_sdk.h"

namespace Orvane::MobileToolkit::Analytics {

/// Its service has no consent switch.
class EngineAnalytics : public AnalyticsPlatform {
public:
    void SetConsent(bool) override {}
    void GDPRForgetUser() override {}
    void LogEvent(const std::string& eventName, const std::optional<EventData>& data,
                  std::optional<float>) override {
        EngineAnalyticsSdk::Current().CustomEvent(eventName, data);
    }
};

}  // namespace Orvane::MobileToolkit::Analytics
