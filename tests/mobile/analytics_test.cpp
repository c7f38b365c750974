/*
 * Checks what the analytics and attribution services receive for the same game events. Most tests
 * start the toolkit, log through ZorAnalytics or TenjinManager, and compare the lines that the
 * desktop side of each service has logged. The order matters in several of them: consent has to
 * reach a service before its events, and events logged before the start are treated differently by
 * each service. Consent and the attribution registration are kept in the profile, which outlives a
 * relaunch.
 */
#include "mobile/analytics/sdk/facebook_sdk.h"
#include "mobile/analytics/zor_analytics.h"
#include "mobile/attribution/tenjin_manager.h"
#include "mobile_test.h"

namespace Orvane::MobileToolkit::Analytics {
namespace {

using AnalyticsTest = MobileTest;
using testing::StartsWith;
using ThirdParties::TenjinSDK::TenjinManager;

TEST_F(AnalyticsTest, EachServiceGetsAnEventInItsOwnForm) {
    StartToolkit();
    ForgetCalls();
    ZorAnalytics::LogLevelStarted(12345, "world1");
    // An empty score is left out of the event, while the zero in the next call is sent as a score.
    ZorAnalytics::LogLevelSuccess(3, {}, "world1:stage2:extra");
    ZorAnalytics::LogLevelFailed(7, 0);
    ZorAnalytics::LogFloatingSpaceShown("wall");
    ZorAnalytics::LogEvent("open_skins", EventData{{"share", 0.5f}, {"new", false}}, 2.0f);

    // GameAnalytics takes two parts of a progression, so "world1:stage2:extra" loses "extra" with
    // a warning; Firebase gets the whole text. Level numbers are padded to four digits: 3 becomes
    // level_0003, and 12345 stays as it is.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("more than 2 dimensions")));
    EXPECT_THAT(TakeCalls("GameAnalytics"),
                ElementsAre("ProgressionEvent Start world1/level_12345",
                            "ProgressionEvent Complete world1/stage2/level_0003",
                            "ProgressionEvent Fail level_0007 0", "AdEvent Show Undefined default wall",
                            "DesignEvent open:skins"));
    // Firebase gets flat parameters, with false written as 0. The event's value of 2 is missing
    // here and in the design event, but Facebook receives it.
    EXPECT_THAT(
        TakeCalls("Firebase"),
        ElementsAre("LogEvent level_start index=12345 progression=world1",
                    "LogEvent level_success index=3 progression=world1:stage2:extra",
                    "LogEvent level_fail index=7 score=0", "LogEvent ad_floatingspace_show placement=wall",
                    "LogEvent open_skins share=0.5 new=0"));
    EXPECT_EQ(TakeCalls("Facebook").back(), R"(LogAppEvent open_skins {"share":0.5,"new":false} 2)");
    EXPECT_EQ(TakeCalls("EngineAnalytics").back(), R"(CustomEvent open_skins {"share":0.5,"new":false})");

    // A list cannot become a Firebase parameter, so that service drops the event with an error.
    // The others must still get it.
    ZorAnalytics::LogEvent("odd", EventData{{"list", Value::List{}}});
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_THAT(TakeCalls("Firebase"), IsEmpty());
    EXPECT_THAT(TakeCalls("GameAnalytics"), ElementsAre("DesignEvent odd"));
}

TEST_F(AnalyticsTest, FacebookGetsEarlyEventsInOrderAfterTheStoredConsent) {
    const auto codeless = Spawn<CodelessInteractionTracking>();
    // The first flag is the consent to ads, the second the one to analytics. Refusing the second
    // turns off both Facebook settings and the codeless tracking.
    Profile().SetConsent(true, false);
    ZorAnalytics::Initialize();
    // Facebook is not initialized yet, so the event has to wait. It is sent after session_start,
    // and both follow the consent settings.
    ZorAnalytics::LogEvent("early", EventData{{"n", 1}}, 5.0f);
    EXPECT_THAT(TakeCalls("Facebook"), IsEmpty());

    StartToolkit();
    EXPECT_THAT(TakeCalls("Facebook"),
                ElementsAre("Initialize", "SetAdvertiserIdCollectionEnabled False",
                            "SetAutoLogAppEventsEnabled False", "ActivateApp", "LogAppEvent session_start",
                            R"(LogAppEvent early {"n":1})"));
    EXPECT_FALSE(codeless->Enabled());
}

TEST_F(AnalyticsTest, ADebugBuildSendsNothingUnlessAsked) {
    AnalyticsSettings::GetSettings()->SendAnalyticsInDebug = false;
    ZorAnalytics::Initialize();
    EXPECT_TRUE(ZorAnalytics::IsInitialized());
    // Compares with the build flag so that the test holds in either build: nothing is sent in a
    // debug build, something in a release build.
    EXPECT_EQ(TakeCalls("Firebase").empty(), IS_DEBUG_BUILD);
}

TEST_F(AnalyticsTest, AttributionRegistersOnceAndFollowsConsentAtEachConnection) {
    AnalyticsSettings::GetSettings()->TenjinAPIKey = "secret";
    // An event before the connection is refused with an error and not queued: "early" is absent
    // from the calls below.
    TenjinManager::LogEvent("early");
    EXPECT_THAT(TakeErrors(), ElementsAre("Error while sending event early to Tenjin"));
    StartToolkit();
    TenjinManager::LogEvent("coins", 5);
    EXPECT_THAT(TakeCalls("Tenjin"), ElementsAre(StartsWith("OptOutParams screen_width,"), "Connect",
                                                 "RegisterAppForAdNetworkAttribution",
                                                 "UpdateConversionValue 0", "SendEvent coins 5"));

    // Ads consent alone is enough to opt in. The kill checks that consent and registration are
    // already stored, as the second launch opts in and does not register again. Resuming then
    // sends the parameters afresh before it connects.
    Profile().SetConsent(true, false);
    Relaunch(Ending::Kill);
    StartToolkit();
    Play("pause\nresume");
    EXPECT_THAT(TakeCalls("Tenjin"), ElementsAre(StartsWith("OptInParams ip_address,"), "Connect",
                                                 StartsWith("OptInParams"), "Connect"));
}

TEST_F(AnalyticsTest, TheConversionValueCountsFullScreenAdsForTwelveHours) {
    StartToolkit();
    const auto see = [&](AdType adType) {
        ForgetCalls();
        AdManager::Instance()->AdSeen(adType, "default", {});
        return TakeCalls("Tenjin");
    };
    EXPECT_THAT(see(AdType::Banner), IsEmpty());
    EXPECT_THAT(see(AdType::Interstitial), ElementsAre("UpdateConversionValue 1"));
    // With the interstitial above and the video below, 1 + 69 + 1 makes 71 ads, but the value
    // stops at 63.
    for (int i = 0; i < 69; ++i) Profile().AdInterSeen();
    // One minute short of twelve hours the value is still updated. At exactly twelve hours, 43200
    // seconds, updates have ended.
    Time::SetLocalTimestamp(Time::LocalTimestamp() + 12 * 3600 - 60);
    EXPECT_THAT(see(AdType::RewardedVideo), ElementsAre("UpdateConversionValue 63"));
    Time::SetLocalTimestamp(Time::LocalTimestamp() + 60);
    EXPECT_THAT(see(AdType::RewardedVideo), IsEmpty());
}

// Scene data may name these components although they send nothing, so the types must still load.
// They must also leave the profile's registration flag alone.
TEST_F(AnalyticsTest, AttributionServicesWithNoAdapterLoadAndStaySilent) {
    const auto services = Spawn(R"({ "components": [
        { "type": "AdjustManager" }, { "type": "AppsFlyerManager" }, { "type": "WexaryManager" }] })");
    Play("wait 0.1\npause\nresume");
    EXPECT_EQ(services->GetComponents<Component>().size(), 4u) << "with the transform";
    EXPECT_THAT(TakeLog(Log::Level::Info), IsEmpty());
    EXPECT_FALSE(Profile().RegisteredForAttribution());
}

}  // namespace
}  // namespace Orvane::MobileToolkit::Analytics
