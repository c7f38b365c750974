/*
 * Reports the calls made to the GameAnalytics SDK, with enum values written as their names. The
 * GameAnalytics adapter calls Initialize from its constructor, ahead of its events, and then uses
 * one method for each kind of event.
 */
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "mobile/outside_service.h"

namespace Orvane::MobileToolkit::Analytics {

/// The SDK's own component, which it expects to find in the scene.
class GameAnalyticsComponent : public Component {};

class GameAnalyticsSdk : public OutsideService<GameAnalyticsSdk> {
public:
    static constexpr const char* NAME = "GameAnalytics";

    enum class ProgressionStatus { Start, Complete, Fail };
    enum class AdAction { Show, Clicked };
    // Undefined serves placements that are none of the other kinds, such as floating spaces.
    enum class AdKind { Undefined, Banner, Interstitial, RewardedVideo };

    virtual void Initialize() { Report("Initialize"); }
    /// With one to three names.
    virtual void ProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names,
                                  std::optional<int> score) {
        // Names are joined with slashes, as in world2/level_0007. The score follows if the
        // optional holds one, so a score of 0 is still shown.
        Report("ProgressionEvent", EnumName(status),
               fmt::format("{}{}", fmt::join(names, "/"), score ? JoinText(" ", *score) : ""));
    }
    virtual void AdEvent(AdAction action, AdKind kind, const std::string& sdkName,
                         const std::string& placement) {
        Report("AdEvent", EnumName(action), EnumName(kind), sdkName, placement);
    }
    virtual void DesignEvent(const std::string& eventId) { Report("DesignEvent", eventId); }
    virtual void SetEventSubmissionEnabled(bool enabled) { Report("SetEventSubmissionEnabled", enabled); }
};

}  // namespace Orvane::MobileToolkit::Analytics
