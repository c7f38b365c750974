/*
 * Plays the ad flow against a mediation SDK whose answers the test supplies. The fixture installs
 * the scripted SDK and the ad settings before the toolkit starts; a test then raises SDK events
 * such as loaded, displayed or hidden by hand. Requests travel from AdManager or a button to the
 * SDK and are logged under "Mediation", while outcomes come back through the events. Taking the
 * calls also removes them, so a list covers what happened since the last take.
 */
#include "../mobile_test.h"
#include "engine/device/screen.h"
#include "mobile/ads/mediation/mediation_sdk.h"
#include "mobile/widgets/rewarded_ad_button.h"

namespace Orvane::MobileToolkit::Ads::AppLovinMAX {
namespace {

/// Leaves the outcome of every full-screen request to the test.
struct ScriptedSdk : MediationSdk {
    // The key is kept for the test to compare, because the logged call shows just the method name.
    void SetSdkKey(const std::string& newKey) override { MediationSdk::SetSdkKey(key = newKey); }
    void LoadInterstitial(AdUnit adUnit) override { Report("LoadInterstitial", adUnit); }
    void LoadRewardedAd(AdUnit adUnit) override { Report("LoadRewardedAd", adUnit); }
    void ShowInterstitial(AdUnit adUnit) override { Report("ShowInterstitial", adUnit); }
    void ShowRewardedAd(AdUnit adUnit) override { Report("ShowRewardedAd", adUnit); }
    // One flag answers for both kinds of ad and for any unit, so clearing it after a load plays an
    // SDK that has lost its ads.
    bool IsInterstitialReady(AdUnit) const override { return isReady; }
    bool IsRewardedAdReady(AdUnit) const override { return isReady; }
    Rect GetBannerLayout(AdUnit) const override { return layout; }

    std::string key;
    bool isReady = true;
    Rect layout;
};

class MediationTest : public MobileTest {
protected:
    // Members are built before this body runs, so `sdk` already exists here. Interstitials map
    // "default" to the unit "inter". Rewarded videos map "claimx3" to "triple", and a placement
    // without an entry, such as "unlucky", uses the unit "default".
    MediationTest() {
        MediationSdk::current = sdk;
        WriteData("settings/MTAdSettings.json", R"({
            "MainAdPlatformClassName": "Orvane.MobileToolkit.Ads.AppLovinMAX.AppLovinMaxPlatform",
            "EnableBanners": true, "EnableInterstitials": true, "EnableRewardedVideos": true,
            "m_InterstitialPlacements_Android": [["default", "inter"]],
            "m_RewardedPlacements_Android": [["claimx3", "triple"]],
            "m_Settings": [["m_AppKey", "secret"], ["m_BannerPosition", "1"], ["m_BannerBGColor", "255000051128"]] })");
    }

    // Start-up requests one interstitial and one video, and the two events answer those requests.
    // Forgetting the calls afterwards lets a test list just what its own steps cause.
    void StartAndLoad() {
        StartToolkit();
        sdk->interstitial.loaded.Raise("inter");
        sdk->rewarded.loaded.Raise("default");
        ForgetCalls();
    }

    /// Its outcomes go to `completed`, as "NAME True" or "NAME False".
    UI::Widgets::RewardedAdButton& AddButton(const std::string& name) {
        auto& button =
            *Spawn(R"({ "template": "ui/rewarded_button" })")->GetComponent<UI::Widgets::RewardedAdButton>();
        button.SetPlacementName(name);
        // `name` is captured by copy because the callback outlives this call and the caller's
        // string.
        button.OnRewardedAdCompleted.Add(
            &owner, [this, name](bool rewarded) { completed.push_back(JoinText(name, " ", rewarded)); });
        RunFrames();
        return button;
    }

    // The reward has to come before `hidden`, since closing the video is what reports whether it
    // was rewarded.
    void WatchVideo() {
        sdk->rewarded.displayed.Raise("");
        sdk->rewarded.receivedReward.Raise("", "coins", 1);
        sdk->rewarded.hidden.Raise("");
    }

    std::shared_ptr<ScriptedSdk> sdk = std::make_shared<ScriptedSdk>();
    Lines completed;
};

TEST_F(MediationTest, StartsFromItsSettingsWithoutLoggingTheKey) {
    Profile().SetConsent(false, true);
    StartToolkit();
    EXPECT_EQ(sdk->key, "secret");
    // Consent comes first, so the SDK knows it before it is initialized. The banner is created
    // during start-up but not shown, and the first ads are requested without any call from the
    // game.
    EXPECT_THAT(TakeCalls("Mediation"),
                ElementsAre("SetHasUserConsent False", "SetSdkKey", "InitializeSdk",
                            "CreateBanner default TopCenter", "SetBannerBackgroundColor default 255000051128",
                            "LoadInterstitial inter", "LoadRewardedAd default"));

    // A failed load gives a warning and is retried without help; one retry has gone out by 5.1
    // seconds.
    sdk->interstitial.loadFailed.Raise("inter", 204);
    EXPECT_THAT(TakeWarnings(), ElementsAre("[AdFlow] Ad Interstitial () error LoadError: 204"));
    RunSeconds(5.1);
    EXPECT_THAT(TakeCalls("Mediation"), ElementsAre("LoadInterstitial inter"));

    Screen::Resize({1080, 1920});
    ASSERT_TRUE(AdManager::ShowAd(AdType::Banner));
    // The room for the banner depends on the layout's width as well as its height: at the same
    // height of 50, a width of 320 gives 144 and a width of 540 gives 120. An empty layout still
    // gives 145.
    for (const auto& [layout, room] :
         {std::pair{Rect{}, 145.0f}, {Rect{0, 0, 320, 50}, 144.0f}, {Rect{0, 0, 540, 50}, 120.0f}}) {
        sdk->layout = layout;
        EXPECT_FLOAT_EQ(AdManager::BannerYMax(), room);
    }
}

TEST_F(MediationTest, TheBannerIsCreatedOnceAndAReadyUnitLoadsNothing) {
    StartAndLoad();
    // Unlike the full-screen ads, a banner that fails to load causes no new SDK request; the list
    // at the end of the test would show a second creation.
    sdk->banner.loadFailed.Raise("default", 204);
    EXPECT_EQ(TakeWarnings().size(), 1u);
    RunSeconds(5.1);
    // The request fails because nothing is loaded, but it is remembered: the banner appears as
    // soon as the loaded event arrives.
    EXPECT_FALSE(AdManager::ShowAd(AdType::Banner));
    sdk->banner.loaded.Raise("default");
    EXPECT_TRUE(AdManager::IsBannerVisible());

    // Both full-screen ads are already loaded, and hiding them asks nothing of the SDK either, so
    // this loop must leave the list of calls untouched.
    for (const AdType kind : {AdType::Interstitial, AdType::RewardedVideo, AdType::FloatingSpace}) {
        AdManager::LoadAd(kind);
        AdManager::HideAd(kind);
    }
    // Destroying a visible banner hides it first, hence the two calls from one.
    AdManager::Instance()->GetAd(AdType::Banner).As<BaseBannerAd>()->Destroy();
    EXPECT_THAT(TakeCalls("Mediation"),
                ElementsAre("ShowBanner default", "HideBanner default", "DestroyBanner default"));
}

TEST_F(MediationTest, ASettingThatDoesNotParseStopsTheAds) {
    // The bad value must be in place before the start, when the settings are parsed. The failure
    // is logged once and does not escape from the start-up, but the ads stay uninitialized.
    AdSettings().SetSettings("m_BannerBGColor", "255");
    StartToolkit();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(AdManager::IsInitialized());
}

TEST_F(MediationTest, TheDesktopSidePlaysAnAdThrough) {
    // Replaces the SDK that the constructor installed, before the toolkit starts. No events are
    // raised below: the desktop side completes the video, with its reward, by itself.
    MediationSdk::current = nullptr;
    StartToolkit();
    AddButton("triple").onClick.Raise();
    EXPECT_TRUE(AdManager::ShowAd(AdType::Interstitial));
    RunFrames();
    EXPECT_THAT(completed, ElementsAre("triple True"));
    EXPECT_THAT(TakeCalls("GameAnalytics"), Contains("AdEvent Show Interstitial desktop default"));
}

TEST_F(MediationTest, AnAdThatTheSdkHasLostGivesFalseAndLoadsAgain) {
    StartAndLoad();
    auto& button = AddButton("lost");
    // AdManager still counts both ads as loaded here, so the loss comes to light when each is
    // about to be shown.
    sdk->isReady = false;
    EXPECT_FALSE(AdManager::ShowAd(AdType::Interstitial));
    button.onClick.Raise();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Flow error in ad management!", "[AdFlow] Flow error in ad management!"));
    EXPECT_THAT(TakeCalls("Mediation"), ElementsAre("LoadInterstitial inter", "LoadRewardedAd default"));
    EXPECT_FALSE(AdManager::IsAdReady(AdType::Interstitial) || AdManager::IsAdReady(AdType::RewardedVideo));
    // The refused click must leave no listener behind, or the button would collect the outcome of
    // a later video.
    EXPECT_FALSE(BaseRewardedAd::onAfterClose->HasListeners());
}

TEST_F(MediationTest, AnInterstitialThatFailsToDisplayStillCloses) {
    StartAndLoad();
    int closes = 0;
    BaseInterstitialAd::onAfterClose->Add(&owner, [&] { ++closes; });
    ASSERT_TRUE(AdManager::ShowAd(AdType::Interstitial));
    // ShowAd has already returned true, so the caller is waiting for a close and must get one. The
    // second event checks that a repeated failure neither closes nor loads again.
    for (int i = 0; i < 2; ++i) sdk->interstitial.failedToDisplay.Raise("inter", -1);
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(TakeCalls("Mediation"), ElementsAre("ShowInterstitial inter", "LoadInterstitial inter"));
}

TEST_F(MediationTest, AnInterstitialIsAskedOfTheSdkOnceUntilItIsHidden) {
    StartAndLoad();
    int closes = 0;
    BaseInterstitialAd::onAfterClose->Add(&owner, [&] { ++closes; });
    ASSERT_TRUE(AdManager::ShowAd(AdType::Interstitial));
    EXPECT_FALSE(AdManager::ShowAd(AdType::Interstitial)) << "before the SDK has displayed it";
    sdk->interstitial.displayed.Raise("inter");
    EXPECT_FALSE(AdManager::ShowAd(AdType::Interstitial));
    // Hiding closes the ad and requests the next one, so no LoadAd is needed between two shows.
    sdk->interstitial.hidden.Raise("inter");
    EXPECT_EQ(closes, 1);
    sdk->interstitial.loaded.Raise("inter");
    EXPECT_TRUE(AdManager::ShowAd(AdType::Interstitial));
    EXPECT_THAT(TakeCalls("Mediation"),
                ElementsAre("ShowInterstitial inter", "LoadInterstitial inter", "ShowInterstitial inter"));
}

TEST_F(MediationTest, AVideoThatFailsToDisplayCollectsNoOtherVideosReward) {
    StartAndLoad();
    auto& unlucky = AddButton("unlucky");
    auto& lucky = AddButton("claimx3");
    // This button's video fails to display, so its wait for an outcome has to end here. If it
    // stayed subscribed, the reward of the next video would be reported for "unlucky" too.
    unlucky.onClick.Raise();
    sdk->rewarded.failedToDisplay.Raise("", -1);
    EXPECT_THAT(TakeCalls("Mediation"), ElementsAre("ShowRewardedAd default", "LoadRewardedAd default"));

    sdk->rewarded.loaded.Raise("");
    // The second click comes while the first request is pending and must not add a second outcome.
    for (int i = 0; i < 2; ++i) lucky.onClick.Raise();
    WatchVideo();
    EXPECT_THAT(completed, ElementsAre("claimx3 True"));
    EXPECT_THAT(TakeCalls("Mediation"), Contains("LoadRewardedAd triple"));
}

TEST_F(MediationTest, AVideoIsAskedOfTheSdkOnceUntilItIsHidden) {
    StartAndLoad();
    ASSERT_TRUE(AdManager::ShowAd(AdType::RewardedVideo, "claimx3"));
    EXPECT_FALSE(AdManager::ShowAd(AdType::RewardedVideo, "claimx3")) << "before the SDK has displayed it";
    sdk->rewarded.displayed.Raise("");
    EXPECT_FALSE(AdManager::ShowAd(AdType::RewardedVideo, "claimx3"));
    std::vector<bool> rewards;
    // The listener joins while the video is on screen and is still told of the close. The flag
    // says whether a reward came; the reward's name and amount are not passed along.
    BaseRewardedAd::onAfterClose->Add(&owner, [&](bool rewarded) { rewards.push_back(rewarded); });
    sdk->rewarded.receivedReward.Raise("", "coins", 1);
    sdk->rewarded.hidden.Raise("");
    EXPECT_THAT(rewards, ElementsAre(true));

    sdk->rewarded.loaded.Raise("");
    EXPECT_TRUE(AdManager::ShowAd(AdType::RewardedVideo, "claimx3"));
    // The placement does not change which video is shown, as the loaded one belongs to "default".
    // It decides the next load: "claimx3" leads to "triple", which the second show then uses.
    EXPECT_THAT(TakeCalls("Mediation"),
                ElementsAre("ShowRewardedAd default", "LoadRewardedAd triple", "ShowRewardedAd triple"));
}

TEST_F(MediationTest, TheButtonFollowsTheVideosReadiness) {
    StartToolkit();
    auto& button = AddButton("");
    std::vector<bool> states;
    // Listening starts before any ad has loaded, so both changes of state are recorded: ready,
    // then not ready once the video is used.
    button.OnRewardedAdStatusChanged.Add(&owner, [&](bool isReady) { states.push_back(isReady); });
    sdk->interstitial.loaded.Raise("");
    EXPECT_FALSE(button.Interactable());
    sdk->rewarded.loaded.Raise("");
    EXPECT_TRUE(button.Interactable());

    // Without a placement the click is refused with an error, so the button does not report the
    // video that plays next.
    button.onClick.Raise();
    EXPECT_THAT(TakeErrors(), ElementsAre("[RewardedAdButton] No placement set!"));
    WatchVideo();
    EXPECT_THAT(states, ElementsAre(true, false));
    EXPECT_THAT(completed, IsEmpty());
}

}  // namespace
}  // namespace Orvane::MobileToolkit::Ads::AppLovinMAX
