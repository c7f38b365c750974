#pragma once

#include <memory>
#include <string>

#include "mobile/game_services/game_services_sdk.h"

namespace Orvane::MobileToolkit::GameServices {

/// Takes scores and achievements to one service. A game that reports any brings its own.
class GameServicesPlatform {
public:
    virtual ~GameServicesPlatform() = default;

    virtual void Initialize() = 0;
    virtual void ReportScore(int score, const std::string& leaderboardID, ResultCallback callback) = 0;
    virtual void ReportAchievementProgress(const std::string& achievementID, double progress,
                                           ResultCallback callback) = 0;
};

class GameServicesManager {
public:
    static void SetActivePlatform(std::shared_ptr<GameServicesPlatform> platform, bool initializeImmediately);
    /// Throws without a platform.
    static void Initialize();
    static bool Initialized() { return s_Initialized.Get(); }
    static bool Authenticated() { return s_Authed.Get(); }

    /// Does nothing, and never calls back, when the player is signed in or signing in.
    static void Authenticate(ResultCallback callback = {});
    /// Signs in first if need be; only then is the callback called.
    static void ShowLeaderboards(ResultCallback callback = {});
    static void ShowAchievements(ResultCallback callback = {});

    // Both are dropped unless the player is signed in.
    static void ReportScore(int score, const std::string& leaderboardID, ResultCallback callback = {});
    static void ReportAchievementProgress(const std::string& achievementID, double progress,
                                          ResultCallback callback = {});

private:
    static void AuthCallback(bool success);
    static GameServicesPlatform& ActivePlatform();

    static inline ClassWide<std::shared_ptr<GameServicesPlatform>> s_ActivePlatform;
    static inline ClassWide<bool> s_Initialized, s_Authing, s_Authed;
};

}  // namespace Orvane::MobileToolkit::GameServices
