/*
 * Keeps one sign-in state for the whole game and guards the calls that depend on it. Sign-in and
 * the two screens go straight to `GameServicesSdk`, while scores and achievement progress go to
 * the platform the game has set. `Authenticate` initialises that platform first if needed, so a
 * platform must be set before any sign-in.
 */
#include "mobile/game_services/game_services_manager.h"

#include "mobile/startup/mobile_toolkit_profile.h"

namespace Orvane::MobileToolkit::GameServices {
namespace {

// Gives the platform a callback it can call without checking, even when the caller passed none.
ResultCallback OrNothing(ResultCallback callback) {
    return callback ? std::move(callback) : [](bool) {};
}

}  // namespace

void GameServicesManager::SetActivePlatform(std::shared_ptr<GameServicesPlatform> platform,
                                            bool initializeImmediately) {
    s_ActivePlatform = std::move(platform);
    if (initializeImmediately) Initialize();
}

void GameServicesManager::Initialize() {
    GameServicesPlatform& platform = ActivePlatform();
    if (s_Initialized) return;
    platform.Initialize();
    // Set only after the platform's own call returns, so if that throws, a later call tries again.
    s_Initialized = true;
}

void GameServicesManager::Authenticate(ResultCallback callback) {
    if (!s_Initialized) Initialize();
    if (s_Authed || s_Authing) return;
    // Set before the SDK is called, because a reply that came within that call would otherwise
    // have its reset to false overwritten.
    s_Authing = true;
    GameServicesSdk::Current().AuthenticateLocalUser([callback](bool success) {
        // The state is updated first, so `Authenticated` already gives the new answer inside the
        // caller's callback.
        AuthCallback(success);
        if (callback) callback(success);
    });
}

void GameServicesManager::ShowLeaderboards(ResultCallback callback) {
    // A player who is already signed in sees the screen at once, and `callback` is not called.
    if (s_Authed) return GameServicesSdk::Current().ShowLeaderboardScreen();
    Authenticate([callback](bool success) {
        if (success) GameServicesSdk::Current().ShowLeaderboardScreen();
        if (callback) callback(success);
    });
}

void GameServicesManager::ShowAchievements(ResultCallback) {
    GameServicesSdk::Current().ShowAchievementsScreen();
}

void GameServicesManager::ReportScore(int score, const std::string& leaderboardID, ResultCallback callback) {
    if (s_Authed) ActivePlatform().ReportScore(score, leaderboardID, OrNothing(std::move(callback)));
}

void GameServicesManager::ReportAchievementProgress(const std::string& achievementID, double progress,
                                                    ResultCallback callback) {
    if (s_Authed)
        ActivePlatform().ReportAchievementProgress(achievementID, progress, OrNothing(std::move(callback)));
}

// Failure clears both flags, which lets a later `Authenticate` try again. The profile is changed
// on success only.
void GameServicesManager::AuthCallback(bool success) {
    s_Authing = false;
    s_Authed = success;
    if (success) Common::MobileToolkitProfile::Instance().EnableGameServices();
}

GameServicesPlatform& GameServicesManager::ActivePlatform() {
    if (!s_ActivePlatform) throw std::logic_error("[GameServices] No active platform");
    return *s_ActivePlatform;
}

}  // namespace Orvane::MobileToolkit::GameServices
