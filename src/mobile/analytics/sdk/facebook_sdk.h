/*
 * Reports the calls made to the Facebook SDK and keeps one piece of state, whether it has been
 * initialized. FacebookManager starts it, and FacebookAnalytics asks for that state to choose
 * between sending an event and holding it back.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/reflect/json.h"
#include "mobile/analytics/event_data.h"
#include "mobile/outside_service.h"

namespace Orvane::MobileToolkit::Analytics {

/// The component with which the SDK watches the UI by itself, where it adds one.
class CodelessInteractionTracking : public Component {};

class FacebookSdk : public OutsideService<FacebookSdk> {
public:
    static constexpr const char* NAME = "Facebook";

    virtual bool IsInitialized() const { return isInitialized; }
    virtual void Initialize(std::function<void()> onComplete) {
        Report("Initialize");
        // Set before the callback, because FacebookManager::OnSdkInitialized checks it first and
        // would otherwise return without raising OnInit.
        isInitialized = true;
        // Runs inside Initialize, so FacebookManager's whole setup is done by the time this call
        // returns.
        onComplete();
    }
    virtual void ActivateApp() { Report("ActivateApp"); }
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const std::optional<EventData>& parameters) {
        // Parameters come before the value, and either is left out when absent.
        Report("LogAppEvent", name + (parameters ? " " + Json::Format(*parameters) : "") +
                                  (valueToSum ? " " + ToText(*valueToSum) : ""));
    }
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) {
        Report("SetAdvertiserIdCollectionEnabled", enabled);
    }
    virtual void SetAutoLogAppEventsEnabled(bool enabled) { Report("SetAutoLogAppEventsEnabled", enabled); }

private:
    bool isInitialized = false;
};

}  // namespace Orvane::MobileToolkit::Analytics
