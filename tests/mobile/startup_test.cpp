/*
 * Follows the toolkit from launch to a running game: the consent question, the load of the next
 * scene, the start of the services, and what happens when settings, stored consent or the network
 * are bad. Relaunch keeps the home folder, so a test can check what one launch leaves to the next.
 * The connection tests replace the device before the toolkit starts, because its first ping
 * belongs to the start.
 */
#include <filesystem>

#include "engine/device/device.h"
#include "engine/device/ping.h"
#include "engine/device/preferences.h"
#include "engine/ui/image.h"
#include "mobile/analytics/zor_analytics.h"
#include "mobile/consent/gdpr.h"
#include "mobile/native/zor_native.h"
#include "mobile/startup/mobile_toolkit.h"
#include "mobile_test.h"

namespace Orvane::MobileToolkit {
namespace {

class StartUpTest : public MobileTest {
protected:
    // Gives the boot scene a small game scene to load, which hides any real one of that name.
    StartUpTest() { WriteData("scenes/game.json", R"({ "objects": [{ "name": "Course" }] })"); }

    void Boot() { App().LoadScene("boot"); }
    static bool IsAsking() { return static_cast<bool>(Scene::FindObject("BTN_Agree")); }
};

TEST_F(StartUpTest, AsksUntilAnsweredThenLoadsAndNeverAsksAgain) {
    Boot();
    // Ten seconds without an answer, then a normal quit: neither may count as consent, so the next
    // launch has to ask again.
    RunSeconds(10);
    Relaunch();
    AdSettings().MainAdPlatformClassName = "Orvane.MobileToolkit.Ads.AppLovinMAX.AppLovinMaxPlatform";
    Boot();
    // BTN_OK is tapped once with nothing agreed and once after two taps on BTN_Agree, which cancel
    // each other out. Neither tap closes the question, and nor does a pause or a wait.
    Play("wait 1\ntap BTN_OK\ntap BTN_Agree\ntap BTN_Agree\ntap BTN_OK\npause\nresume\nwait 10");
    ASSERT_TRUE(IsAsking());
    // Device lines are the whole info log, so no service has been called before the answer.
    EXPECT_THAT(TakeLog(Log::Level::Info), testing::Each(testing::StartsWith("[Device]")));

    AcceptConsent();
    RunSeconds(1);
    EXPECT_NEAR(Scene::FindObject("Fill")->GetComponent<Image>()->FillAmount(), 0.5f, 0.05f);
    // The one-time first_connection_group is absent, although this is the first launch with
    // consent, because an earlier launch has already run.
    EXPECT_THAT(TakeCalls("Firebase"),
                ElementsAre("SetAnalyticsCollectionEnabled True", "LogEvent session_start",
                            "LogEvent connection_group high_quality=1"));
    // Together with the second above this makes 2.4 s after consent, still in "boot". The next 0.3
    // s brings the change, so the load falls between 2.4 and 2.7 s.
    RunSeconds(1.4);
    EXPECT_EQ(Scene::CurrentName(), "boot");
    RunSeconds(0.3);
    EXPECT_EQ(Scene::CurrentName(), "game");
    EXPECT_TRUE(AdManager::IsAdReady(AdType::RewardedVideo));

    // Kill skips App().Quit(), so this passes only if the consent was stored before the
    // application ended.
    Relaunch(Ending::Kill);
    Boot();
    RunSeconds(3);
    EXPECT_EQ(Scene::CurrentName(), "game");
    EXPECT_THAT(TakeCalls("Firebase"),
                ElementsAre("SetAnalyticsCollectionEnabled True", "LogEvent session_start",
                            "LogEvent connection_group high_quality=1"));
}

TEST_F(StartUpTest, WithNoSceneToLoadTheServicesWaitForConsentThemselves) {
    StartToolkit(R"(, "m_ShouldAskGDPR": true)");
    // Resuming must not start the services that wait for consent.
    Play("pause\nresume");
    // The toolkit itself counts as initialized while its ads are not: the two states are separate.
    EXPECT_TRUE(MobileToolkit::Instance()->Initialized());
    EXPECT_FALSE(AdManager::IsInitialized());
    EXPECT_THAT(TakeCalls("Tenjin"), IsEmpty());
    EXPECT_THAT(TakeCalls("GameAnalytics"), IsEmpty());
    EXPECT_THAT(TakeCalls("Facebook"), Contains("SetAutoLogAppEventsEnabled False"));

    AcceptConsent();
    EXPECT_TRUE(AdManager::IsInitialized());
    EXPECT_TRUE(Analytics::ZorAnalytics::IsInitialized());
    // Exactly one Connect shows that the delayed start does not run twice.
    EXPECT_THAT(TakeCalls("Tenjin"), Contains("Connect").Times(1));
}

TEST_F(StartUpTest, ASecondToolkitObjectDestroysItself) {
    StartToolkit();
    const Ref<SceneObject> second = Spawn(R"({ "components": [{ "type": "MobileToolkit" }] })");
    RunFrames();
    EXPECT_FALSE(second);
    // The duplicate must go without leaving a second set of managers behind.
    EXPECT_EQ(Scene::FindComponents<AdManager>().size(), 1u);
}

TEST_F(StartUpTest, EverythingIsHarmlessWithoutAToolkitObject) {
    // The count is compared at the end, to prove that none of the static calls creates an object
    // on demand.
    const int objects = Scene::ObjectCount();
    EXPECT_FALSE(AdManager::ShowAd(AdType::Interstitial));
    EXPECT_FALSE(AdManager::IsAdReady(AdType::RewardedVideo));
    EXPECT_EQ(AdManager::BannerYMax(), 0.0f);
    Analytics::ZorAnalytics::LogLevelStarted(1);
    // The callback fails the test if it runs: with no toolkit, the dialog may not pretend that it
    // was answered.
    Native::ZorNative::Dialogs().ShowDialog("Title", "Message", "OK", [] { ADD_FAILURE(); });
    Native::ZorNative::Vibrations().VibrateShort();
    GDPR::ChangeGDPRSettings();
    EXPECT_EQ(Scene::ObjectCount(), objects);
    EXPECT_THAT(TakeLog(Log::Level::Info), IsEmpty());
}

TEST_F(StartUpTest, ADamagedConsentStateIsLoggedAndAskedAgain) {
    // The first value is not binarised data at all. The second is well formed but holds 7, which
    // is no consent state. Both must lead back to the question.
    for (const std::string& stored : {std::string("rubbish"), StringExtensions::Binarise(7)}) {
        Preferences::Set(StringExtensions::Binarise(std::string("AskConsent")), stored);
        Relaunch();
        Boot();
        EXPECT_TRUE(IsAsking());
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Loading of AskConsent failed")));
    }
}

TEST_F(StartUpTest, OnlyTheNotificationSettingsMayBeMissing) {
    const TemporaryFolder copy;
    const Path data = DataFolder::Find("scenes/boot.json")->parent_path().parent_path();
    // The settings are copied because the loop deletes them. The other folders are just linked, so
    // the real data stays untouched.
    std::filesystem::copy(data / "settings", copy.GetPath() / "settings",
                          std::filesystem::copy_options::recursive);
    for (const auto& folder : std::filesystem::directory_iterator(data)) {
        const Path name = folder.path().filename();
        if (name != "settings") std::filesystem::create_symlink(folder, copy.GetPath() / name);
    }
    // Takes effect at the next Relaunch, which launches with `options`. Consent is given
    // beforehand so that no question holds up the boot.
    options.data = copy.GetPath();
    Profile().SetConsent(true, true);

    for (const std::string name :
         {"MTBuildSettings", "MTAdSettings", "MTAnalyticsSettings", "MTLocalNotificationSettings"}) {
        const Path file = Path("settings") / (name + ".json");
        std::filesystem::remove(options.data / file);
        Relaunch();
        Boot();
        RunSeconds(3);
        const bool isOptional = name == "MTLocalNotificationSettings";
        EXPECT_EQ(App().HasFailed(), !isOptional) << name;
        if (!isOptional) {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
        }
        // Puts the file back as a link, so that each pass lacks exactly one settings file and its
        // error can be pinned on that name.
        std::filesystem::create_symlink(data / file, options.data / file);
    }
}

struct ScriptedNetwork : Device {
    bool IsNetworkReachable() const override { return isReachable; }
    std::unique_ptr<Ping> StartPing(const std::string& address) override {
        pinged.push_back(address);
        return std::make_unique<FixedPing>(outcome);
    }

    bool isReachable = true;
    // Handed to each new ping. While it is empty, the server stays silent.
    std::optional<int> outcome;
    std::vector<std::string> pinged;
};

class ConnectionTest : public MobileTest {
protected:
    // `network` has its initializer below, and that runs before this body, so the pointer is
    // already set here.
    ConnectionTest() { Device::current = network; }

    std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
};

TEST_F(ConnectionTest, ASilentServerFailsTheTestUntilTheNextPingInRealTime) {
    AdSettings().EnableConnectionPlacements = true;
    StartToolkit(R"(, "m_PingAddress": "127.0.0.2")");
    // Stops game time. The timeout and the wait for the next ping must still pass, so they have to
    // run on real time.
    Time::SetScale(0.0f);
    RunSeconds(1.8);
    EXPECT_FALSE(MobileToolkit::Instance()->ReadyToInitialize());
    EXPECT_EQ(AdSettings().GetDefaultPlacementName(AdType::Interstitial), "default");
    // The ping is given up between 1.8 and 2.1 s. Until then the toolkit is not ready and
    // placements keep their plain names; afterwards the interstitial gets "_lq" and the rewarded
    // video does not.
    RunSeconds(0.3);
    EXPECT_TRUE(MobileToolkit::Instance()->ReadyToInitialize());
    EXPECT_EQ(AdSettings().GetDefaultPlacementName(AdType::Interstitial), "default_lq");
    EXPECT_EQ(AdSettings().GetDefaultPlacementName(AdType::RewardedVideo), "default");

    network->outcome = 30;
    // A good answer is available from now on, but the result stays bad until the next ping, which
    // comes between 119 and 121 s later.
    RunSeconds(119);
    EXPECT_FALSE(InternetChecker::HasHQConnection());
    RunSeconds(2);
    EXPECT_TRUE(InternetChecker::HasHQConnection());
    EXPECT_THAT(network->pinged, ElementsAre("127.0.0.2", "127.0.0.2"));
}

TEST_F(ConnectionTest, WithNoNetworkItNeverPings) {
    network->isReachable = false;
    StartToolkit();
    // A missing network counts as a finished test with a bad result, so nothing waits for a ping
    // that is never sent.
    EXPECT_TRUE(InternetChecker::HasTestedConnection());
    EXPECT_FALSE(InternetChecker::HasHQConnection());
    EXPECT_THAT(network->pinged, IsEmpty());
}

}  // namespace
}  // namespace Orvane::MobileToolkit
