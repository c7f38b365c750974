#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string>

#include "mobile/outside_service.h"

namespace Orvane::MobileToolkit::ThirdParties::TenjinSDK {

class TenjinSdk : public OutsideService<TenjinSdk> {
public:
    static constexpr const char* NAME = "Tenjin";

    using Parameters = std::span<const char* const>;

    /// The instance that takes the other calls for the account with this key.
    virtual TenjinSdk& GetInstance(const std::string& /*apiKey*/) { return *this; }
    /// These are not sent.
    virtual void OptOutParams(Parameters names) {
        Report("OptOutParams", fmt::to_string(fmt::join(names, ",")));
    }
    /// Only these are sent.
    virtual void OptInParams(Parameters names) {
        Report("OptInParams", fmt::to_string(fmt::join(names, ",")));
    }
    virtual void Connect() { Report("Connect"); }
    virtual void RegisterAppForAdNetworkAttribution() { Report("RegisterAppForAdNetworkAttribution"); }
    virtual void UpdateConversionValue(int value) { Report("UpdateConversionValue", value); }
    virtual void SendEvent(const std::string& name, const std::optional<std::string>& value) {
        Report("SendEvent", value ? name + " " + *value : name);
    }
};

}  // namespace Orvane::MobileToolkit::ThirdParties::TenjinSDK
