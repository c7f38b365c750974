#pragma once

#include <string>

#include "mobile/outside_service.h"

namespace Orvane::MobileToolkit::EngineRemoteSettings {

/// Values tuned on a server. A key that it lacks gives the default, and on the desktop it has none.
class RemoteSettingsSdk : public OutsideService<RemoteSettingsSdk> {
public:
    static constexpr const char* NAME = "RemoteSettings";

    virtual float GetFloat(const std::string& key, float defaultValue) { return Missing(key, defaultValue); }
    virtual int GetInt(const std::string& key, int defaultValue) { return Missing(key, defaultValue); }
    virtual std::string GetString(const std::string& key, std::string defaultValue) {
        return Missing(key, std::move(defaultValue));
    }
    virtual bool GetBool(const std::string& key, bool defaultValue) { return Missing(key, defaultValue); }

    /// Whether the server was reached, whether anything changed, and the server's response code.
    Event<bool, bool, int> onUpdateCompleted;

private:
    template <class T>
    static T Missing(const std::string& key, T defaultValue) {
        Report("Get", key);
        return defaultValue;
    }
};

}  // namespace Orvane::MobileToolkit::EngineRemoteSettings
