/*
 * Gives the mobile tests a toolkit to start and a way to read what each service was asked to do.
 * The desktop side of a service logs its calls as Info lines with the service's name in brackets,
 * and TakeCalls sorts those lines by service.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "mobile/ads/ad_manager.h"
#include "mobile/ads/ad_settings.h"
#include "mobile/analytics/analytics_settings.h"
#include "mobile/startup/mobile_toolkit_profile.h"
#include "support/engine_test.h"

namespace Orvane::MobileToolkit {

using Ads::AdManager;
using Ads::AdType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MobileTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    static Common::MobileToolkitProfile& Profile() { return Common::MobileToolkitProfile::Instance(); }
    static Ads::AdSettings& AdSettings() { return *Ads::AdSettings::GetSettings(); }

    /// A toolkit object that loads no scene. `fields` starts with a comma.
    void StartToolkit(const std::string& fields = "") {
        Spawn(R"({ "template": "ui/event_system" })");
        // `fields` is spliced in after the type, inside the component's braces, hence its leading
        // comma.
        Spawn(R"({ "name": "Toolkit", "components": [{ "type": "MobileToolkit" )" + fields + "}] }");
        RunFrames(3);
    }

    void AcceptConsent() { Play("wait 1\ntap BTN_Agree\ntap BTN_OK"); }

    /// The calls that the desktop side of that service has had since they were last taken.
    Lines TakeCalls(const std::string& service) {
        // Reading the log empties it, so lines of other services are kept in `unread` for a later
        // call.
        for (std::string& line : TakeLog(Log::Level::Info)) unread.push_back(std::move(line));
        const std::string tag = "[" + service + "] ";
        Lines calls;
        // The predicate also collects: "[Java] Dialogs" is handed over as "Dialogs" and leaves
        // `unread`.
        std::erase_if(unread, [&](const std::string& line) {
            if (line.starts_with(tag)) calls.push_back(line.substr(tag.size()));
            return line.starts_with(tag);
        });
        return calls;
    }

    // Earlier calls may sit in the log or in `unread`, so both are cleared.
    void ForgetCalls() {
        TakeLog(Log::Level::Info);
        unread.clear();
    }

private:
    Lines unread;
};

}  // namespace Orvane::MobileToolkit
