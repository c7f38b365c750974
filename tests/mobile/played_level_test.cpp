/*
 * Plays one level from a first launch and checks, service by service, the exact list of calls that
 * was recorded. The boot scene, consent and a scripted bot run come first, and each TakeCalls
 * after that reads one service's record. The records are kept apart, so order is checked within a
 * service and not between two of them.
 */
#include "mobile_test.h"

namespace Orvane::MobileToolkit {
namespace {

using PlayedLevelTest = MobileTest;

TEST_F(PlayedLevelTest, AFirstLaunchAndOneWonLevelReachEveryServiceInOrder) {
    AdSettings().MainAdPlatformClassName = "Orvane.MobileToolkit.Ads.AppLovinMAX.AppLovinMaxPlatform";
    // With one try allowed, a single won level is enough for an interstitial, so the analytics
    // lists end with a show whose count is 1.
    AdSettings().MaxTriesBetweenInterstitials = 1;
    App().LoadScene("boot");
    AcceptConsent();
    // This has to be an ASSERT, because the lists below presuppose that level 0 was won.
    ASSERT_EQ(Play("bot timed 1"), "level 0 won\n");

    // The toolkit starts a session and so does the game, after it has granted the first skin.
    EXPECT_THAT(TakeCalls("Firebase"),
                ElementsAre("SetAnalyticsCollectionEnabled True", "LogEvent session_start",
                            "LogEvent first_connection_group high_quality=1",
                            "LogEvent connection_group high_quality=1", "LogEvent skin_unlock",
                            "LogEvent session_start", "LogEvent level_start index=0",
                            "LogEvent level_success index=0",
                            "LogEvent ad_interstitial_show placement=default count=1 network=desktop"));
    EXPECT_THAT(TakeCalls("GameAnalytics"),
                ElementsAre("Initialize", "SetEventSubmissionEnabled True", "DesignEvent session:start",
                            "DesignEvent first:connection:group", "DesignEvent connection:group",
                            "DesignEvent skin:unlock", "DesignEvent session:start",
                            "ProgressionEvent Start level_0000", "ProgressionEvent Complete level_0000",
                            "AdEvent Show Interstitial desktop default"));

    Lines facebook{"Initialize", "SetAdvertiserIdCollectionEnabled True", "SetAutoLogAppEventsEnabled True",
                   "ActivateApp"};
    Lines engine;
    // Both services get the same event names and JSON, so one loop builds both lists and just the
    // prefix differs. Facebook's list already holds its four setup calls, while the engine's
    // starts empty.
    for (const std::string event :
         {"session_start", R"(first_connection_group {"high_quality":true})",
          R"(connection_group {"high_quality":true})", "skin_unlock", "session_start",
          R"(level_start {"index":0})", R"(level_success {"index":0})",
          R"(ad_interstitial_show {"placement":"default","count":1,"network":"desktop"})"}) {
        facebook.push_back("LogAppEvent " + event);
        engine.push_back("CustomEvent " + event);
    }
    EXPECT_EQ(TakeCalls("Facebook"), facebook);
    EXPECT_EQ(TakeCalls("EngineAnalytics"), engine);

    EXPECT_THAT(TakeCalls("Tenjin"),
                ElementsAre(HasSubstr("OptOutParams"), "Connect", "RegisterAppForAdNetworkAttribution",
                            "UpdateConversionValue 0", "UpdateConversionValue 1"));
    // The interstitial is loaded a second time because showing it used up the first one. The
    // rewarded ad is not shown and so is loaded once.
    EXPECT_THAT(TakeCalls("Mediation"), ElementsAre("SetHasUserConsent True", "SetSdkKey", "InitializeSdk",
                                                    "LoadInterstitial default", "LoadRewardedAd default",
                                                    "ShowInterstitial default", "LoadInterstitial default"));
}

}  // namespace
}  // namespace Orvane::MobileToolkit
