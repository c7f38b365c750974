/*
 * Reports a custom event as text: its name, then its parameters as JSON.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/reflect/json.h"
#include "mobile/analytics/event_data.h"
#include "mobile/outside_service.h"

namespace Orvane::MobileToolkit::Analytics {

class EngineAnalyticsSdk : public OutsideService<EngineAnalyticsSdk> {
public:
    static constexpr const char* NAME = "EngineAnalytics";

    virtual void CustomEvent(const std::string& name, const std::optional<EventData>& parameters) {
        // Only nullopt gives the bare name; data that is present but empty is still formatted.
        Report("CustomEvent", parameters ? name + " " + Json::Format(*parameters) : name);
    }
};

}  // namespace Orvane::MobileToolkit::Analytics
