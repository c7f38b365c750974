/*
 * Checks how sign-in gates the game services, and how a remote update merges into local settings.
 * Fakes are installed through the static `current` members and SetActivePlatform, after which the
 * tests talk to the static managers. The sign-in fake holds its callbacks back, so the test
 * decides when an attempt ends and how.
 */
#include "mobile/game_services/game_services_manager.h"
#include "mobile/remote_settings/remote_settings_manager.h"
#include "mobile/remote_settings/remote_settings_sdk.h"
#include "mobile_test.h"

namespace Orvane::MobileToolkit {
namespace {

using namespace GameServices;
using namespace EngineRemoteSettings;
using PlayerServicesTest = MobileTest;

struct SlowSignIn : GameServicesSdk {
    // Keeps the callback and does not answer it, which leaves the sign-in pending until the test
    // calls the stored entry.
    void AuthenticateLocalUser(ResultCallback onComplete) override { attempts.push_back(onComplete); }

    std::vector<ResultCallback> attempts;
};

struct RecordingPlatform : GameServicesPlatform {
    void Initialize() override { calls.push_back("Initialize"); }
    void ReportScore(int, const std::string& id, ResultCallback callback) override { Record(id, callback); }
    void ReportAchievementProgress(const std::string& id, double, ResultCallback callback) override {
        Record(id, callback);
    }
    // Answers with success at once, so a report is complete when the call returns. Score and
    // progress are not recorded, just the id.
    void Record(const std::string& id, const ResultCallback& callback) {
        calls.push_back(id);
        callback(true);
    }

    std::vector<std::string> calls;
};

TEST_F(PlayerServicesTest, LeaderboardsAndReportsNeedASignIn) {
    // No platform has been set yet, and signing in without one is a logic error.
    EXPECT_THROW(GameServicesManager::Authenticate(), std::logic_error);
    const auto sdk = std::make_shared<SlowSignIn>();
    const auto platform = std::make_shared<RecordingPlatform>();
    GameServicesSdk::current = sdk;
    GameServicesManager::SetActivePlatform(platform, false);

    std::vector<bool> results;
    // The first pass fails the sign-in and the second lets it succeed. In each pass
    // ShowLeaderboards and Authenticate both want a sign-in but share one attempt, so four
    // requests leave two entries in `attempts`.
    for (const bool succeeds : {false, true}) {
        GameServicesManager::ShowLeaderboards([&](bool success) { results.push_back(success); });
        GameServicesManager::Authenticate();
        // A score reported while the sign-in is pending is lost and not queued: "dropped" is
        // missing from the platform's calls even after the pass that succeeds.
        GameServicesManager::ReportScore(1, "dropped");
        sdk->attempts.back()(succeeds);
        EXPECT_EQ(TakeCalls("GameServices").size(), succeeds ? 1u : 0u);
        EXPECT_EQ(Profile().GameServicesEnabled(), succeeds);
    }
    GameServicesManager::ReportScore(1, "best");
    GameServicesManager::ReportAchievementProgress("first", 100.0);
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(sdk->attempts.size(), 2u);
    EXPECT_THAT(platform->calls, ElementsAre("Initialize", "best", "first"));
}

TEST_F(PlayerServicesTest, AnUpdateReplacesOnlyTheSettingsThatTheServerHas) {
    struct Server : RemoteSettingsSdk {
        int GetInt(const std::string& key, int defaultValue) override {
            // A key that the server lacks gives back the caller's default. "coins" therefore stays
            // 9 after the update because the manager's own value survives, while "lives" goes from
            // 3 to 5.
            return key == "lives" ? 5 : defaultValue;
        }
    };
    RemoteSettingsSdk::current = std::make_shared<Server>();
    Spawn(
        R"({ "components": [{ "type": "RemoteSettingsManager", "m_Ints": [["lives", 3], ["coins", 9]], "m_Bools": [["hard", true]] }] })");
    RunFrames();
    EXPECT_EQ(RemoteSettingsManager::GetInt("lives"), 3);
    RemoteSettingsSdk::Current().onUpdateCompleted.Raise(true, true, 200);
    EXPECT_EQ(RemoteSettingsManager::GetInt("lives"), 5);
    EXPECT_EQ(RemoteSettingsManager::GetInt("coins"), 9);
    EXPECT_TRUE(RemoteSettingsManager::GetBool("hard"));
    // "lives" exists as an int, and asking for it as a float does not convert it.
    EXPECT_THROW(RemoteSettingsManager::GetFloat("lives"), std::out_of_range);
}

}  // namespace
}  // namespace Orvane::MobileToolkit
