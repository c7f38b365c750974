/*
 * Reports the calls made to Firebase, with an event and its parameters flattened into one text.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "mobile/outside_service.h"

namespace Orvane::MobileToolkit::Analytics {

class FirebaseSdk : public OutsideService<FirebaseSdk> {
public:
    static constexpr const char* NAME = "Firebase";

    struct Parameter {
        std::string name;
        // Has no bool or null, so callers must convert those first, as ToParameter in the adapter
        // does.
        std::variant<std::int64_t, double, std::string> value;
    };

    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
        std::string call = name;
        for (const Parameter& parameter : parameters) {
            // The generic lambda is compiled for each of the three types, and visit picks the one
            // the parameter holds.
            std::visit([&](const auto& value) { call += JoinText(" ", parameter.name, "=", value); },
                       parameter.value);
        }
        Report("LogEvent", call);
    }
    virtual void SetAnalyticsCollectionEnabled(bool enabled) {
        Report("SetAnalyticsCollectionEnabled", enabled);
    }
};

}  // namespace Orvane::MobileToolkit::Analytics
