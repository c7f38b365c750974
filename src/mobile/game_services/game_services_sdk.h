#pragma once

#include <functional>

#include "mobile/outside_service.h"

namespace Orvane::MobileToolkit::GameServices {

/// May be empty wherever it is optional.
using ResultCallback = std::function<void(bool success)>;

/// The device's player account and its screens.
class GameServicesSdk : public OutsideService<GameServicesSdk> {
public:
    static constexpr const char* NAME = "GameServices";

    virtual void AuthenticateLocalUser(ResultCallback onComplete) {
        Report("AuthenticateLocalUser");
        onComplete(true);
    }
    virtual void ShowLeaderboardScreen() { Report("ShowLeaderboardScreen"); }
    virtual void ShowAchievementsScreen() { Report("ShowAchievementsScreen"); }
};

}  // namespace Orvane::MobileToolkit::GameServices
