#include <thread>

#include "../mobile_test.h"
#include "audio/audio_manager.h"
#include "engine/audio/mixer_group.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"

namespace Orvane::MobileToolkit::Ads {
namespace {

class FakeAdsTest : public MobileTest {
protected:
    void StartAndLoad() {
        StartToolkit();
        RunSeconds(2);
    }
    static bool ShowInterstitial() { return AdManager::ShowAd(AdType::Interstitial); }
};

TEST_F(FakeAdsTest, EveryThirdRequestShowsAndAnyFullScreenCloseRestartsTheCount) {
    int closes = 0;
    BaseInterstitialAd::onAfterClose->Add(&owner, [&] { ++closes; });
    StartToolkit();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ShowInterstitial());
    RunSeconds(2);
    EXPECT_TRUE(ShowInterstitial()) << "an allowed request that found no ad is not used up";
    Play("tap CloseButton");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(AdManager::IsAdReady(AdType::Interstitial));

    RunSeconds(2.1);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(ShowInterstitial());
    ASSERT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
    Play("tap CloseButton");
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(ShowInterstitial());
    EXPECT_TRUE(ShowInterstitial());
    EXPECT_THROW(AdManager::ShowAd(AdType::FloatingSpace), std::invalid_argument);
}

TEST_F(FakeAdsTest, AnInterstitialOnScreenRefusesAnotherUntilItCloses) {
    int closes = 0;
    BaseInterstitialAd::onAfterClose->Add(&owner, [&] { ++closes; });
    std::vector<AdStatus> statuses;
    AdManager::onAdStatusChanged->Add(&owner, [&](AdType, AdStatus status) { statuses.push_back(status); });
    StartAndLoad();
    ForgetCalls();
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(ShowInterstitial());
    ASSERT_TRUE(ShowInterstitial());
    const Ref<SceneObject> screen = Scene::FindObject("FakeInterstitial");

    EXPECT_FALSE(ShowInterstitial());
    EXPECT_FALSE(AdManager::ShowAd(AdType::Interstitial, "other"));
    RunFrames();
    EXPECT_EQ(Scene::FindObject("FakeInterstitial"), screen);
    Play("tap 270 500\ntap CloseButton");
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(statuses, ElementsAre(AdStatus::LoadSuccess, AdStatus::LoadSuccess, AdStatus::Show,
                                      AdStatus::Click, AdStatus::Hide));
    EXPECT_EQ(Profile().AdsInterSeenCount(), 1);
    EXPECT_THAT(TakeCalls("Firebase"),
                ElementsAre("LogEvent ad_interstitial_show placement=default count=1 network=",
                            "LogEvent ad_interstitial_click placement=default network="));

    RunSeconds(2.1);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(ShowInterstitial()) << "the count starts again at the close";
    EXPECT_TRUE(ShowInterstitial());
}

TEST_F(FakeAdsTest, TheTimeLimitCountsFromStartUpAndNoLimitAllowsAll) {
    AdSettings().MaxTriesBetweenInterstitials = 0;
    AdSettings().MaxTimeBetweenFullScreenAd = 10;
    StartAndLoad();
    RunSeconds(7.8);
    EXPECT_FALSE(ShowInterstitial());
    RunSeconds(0.3);
    EXPECT_TRUE(ShowInterstitial());
    Play("tap CloseButton\nwait 2.1");
    EXPECT_FALSE(ShowInterstitial());
    AdManager::Instance()->SetMaxTimeBetweenFullScreenAds(0);
    EXPECT_TRUE(ShowInterstitial());
}

TEST_F(FakeAdsTest, AVideoMutesTheGameAndRewardsOnlyThroughItsRewardButton) {
    Spawn(R"({ "template": "audio_manager" })");
    StartAndLoad();
    Audio::AudioManager::SetVolume(0.5f);
    const float& decibels = Resources::Load<MixerGroup>("main")->decibels;
    const float usual = decibels;
    std::vector<bool> rewards;
    BaseRewardedAd::onAfterClose->Add(&owner, [&](bool rewarded) {
        rewards.push_back(rewarded);
        EXPECT_EQ(decibels, usual);
    });
    ForgetCalls();

    for (const std::string taps : {"tap 270 500\ntap RewardButton", "tap CloseButton"}) {
        ASSERT_TRUE(AdManager::ShowAd(AdType::RewardedVideo, "claimx3"));
        EXPECT_EQ(decibels, MixerGroup::SILENT_DECIBELS);
        Play(taps + "\nwait 2.1");
    }
    EXPECT_THAT(rewards, ElementsAre(true, false));
    EXPECT_THAT(TakeCalls("Firebase"),
                ElementsAre("LogEvent ad_rewarded_show placement=claimx3 count=1 network=",
                            "LogEvent ad_rewarded_click placement=claimx3 network=",
                            "LogEvent ad_rewarded_show placement=claimx3 count=2 network="));
}

TEST_F(FakeAdsTest, AFullScreenAdStaysOverASceneLoadAndEndsOnceAtItsClose) {
    Spawn(R"({ "template": "audio_manager" })")->KeepAcrossScenes();
    AdSettings().MaxTriesBetweenInterstitials = 0;
    StartAndLoad();
    Audio::AudioManager::SetVolume(0.5f);
    const float& decibels = Resources::Load<MixerGroup>("main")->decibels;
    const float usual = decibels;
    std::vector<AdStatus> statuses;
    AdManager::onAdStatusChanged->Add(&owner, [&](AdType, AdStatus status) {
        if (status == AdStatus::Show || status == AdStatus::Hide) statuses.push_back(status);
    });
    int interstitialCloses = 0;
    BaseInterstitialAd::onAfterClose->Add(&owner, [&] { ++interstitialCloses; });
    std::vector<bool> rewards;
    BaseRewardedAd::onAfterClose->Add(&owner, [&](bool rewarded) { rewards.push_back(rewarded); });

    const struct {
        AdType kind;
        const char *screen, *scene;
    } cases[] = {{AdType::Interstitial, "FakeInterstitial", "samples/counting_text"},
                 {AdType::RewardedVideo, "FakeRewardedVideo", "samples/tweens"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.screen);
        statuses.clear();
        ASSERT_TRUE(AdManager::ShowAd(each.kind));
        Scene::LoadAsync(each.scene);
        RunSeconds(5);
        ASSERT_EQ(Scene::CurrentName(), each.scene);
        EXPECT_TRUE(Scene::FindObject(each.screen)) << "the ad stays over the new scene";
        EXPECT_EQ(decibels, MixerGroup::SILENT_DECIBELS);
        EXPECT_FALSE(AdManager::ShowAd(each.kind)) << "it is still on screen";

        Play("tap CloseButton");
        EXPECT_FALSE(Scene::FindObject(each.screen));
        EXPECT_THAT(statuses, ElementsAre(AdStatus::Show, AdStatus::Hide));
        EXPECT_EQ(decibels, usual);
        RunSeconds(2.1);
        ASSERT_TRUE(AdManager::ShowAd(each.kind)) << "the next ad of that kind shows once it has loaded";
        Play("tap CloseButton");
    }
    EXPECT_EQ(interstitialCloses, 2);
    EXPECT_THAT(rewards, ElementsAre(false, false));
}

TEST_F(FakeAdsTest, AFailedLoadIsRetriedInGameTime) {
    AdSettings().FakeRewardedVideosAvailable = false;
    StartAndLoad();
    EXPECT_THAT(
        TakeWarnings(),
        ElementsAre(
            "[AdFlow] Ad RewardedVideo () error LoadError: [AdFlow] Fake Ads - No Rewarded Video Available"));
    AdSettings().FakeRewardedVideosAvailable = true;
    Time::SetScale(0.0f);
    RunSeconds(10);
    Time::SetScale(1.0f);
    RunSeconds(6.8);
    EXPECT_FALSE(AdManager::IsAdReady(AdType::RewardedVideo));
    RunSeconds(0.4);
    EXPECT_TRUE(AdManager::IsAdReady(AdType::RewardedVideo));
}

TEST_F(FakeAdsTest, TheSafeZoneMakesRoomForTheBanner) {
    AdSettings().EnableBanners = AdSettings().ShowBannerOnLoad = true;
    Screen::SetSafeInsets(40.0f, 20.0f);
    Spawn(R"({ "template": "ui/canvas", "children": [{ "name": "Zone", "rect": { "stretch": 0 },
        "components": [{ "type": "SafeZoneUIContainer", "m_HasBottomBackground": true, "m_Camera": "#Eye" }] },
        { "name": "Eye", "components": [{ "type": "Camera" }] }] })");
    StartToolkit();
    const RectTransform& zone = Scene::FindObject("Zone")->GetRect();
    const Rect& viewport = Scene::FindComponent<Camera>()->viewport;
    EXPECT_EQ(zone.OffsetMin().y, 20.0f);
    EXPECT_EQ(zone.OffsetMax().y, -40.0f);

    RunSeconds(1);
    EXPECT_EQ(zone.OffsetMin().y, 165.0f);
    EXPECT_EQ(Scene::FindObject("BottomBackground")->GetRect().Size(), Vector2(1080.0f, 165.0f));
    EXPECT_FLOAT_EQ(viewport.y, 165.0f / 1920.0f);
    Play("tap Strip");
    EXPECT_THAT(TakeCalls("GameAnalytics"), Contains("AdEvent Clicked Banner default default"));

    AdManager::HideAd(AdType::Banner);
    EXPECT_EQ(zone.OffsetMin().y, 20.0f);
    EXPECT_EQ(viewport.y, 0.0f);
    EXPECT_FALSE(Scene::FindObject("BottomBackground"));

    AdManager::onAdStatusChanged->Clear();
    EXPECT_TRUE(AdManager::ShowAd(AdType::Banner));
    RunSeconds(5);
    EXPECT_EQ(zone.OffsetMin().y, 165.0f) << "the periodic check finds a banner that came unannounced";
}

TEST_F(FakeAdsTest, HidingTheBannerCancelsAShowThatWaitsForItsLoad) {
    AdSettings().EnableBanners = AdSettings().ShowBannerOnLoad = true;
    StartToolkit();
    AdManager::HideAd(AdType::Banner);
    RunSeconds(2);
    EXPECT_TRUE(AdManager::IsAdReady(AdType::Banner));
    EXPECT_FALSE(AdManager::IsBannerVisible());
}

TEST_F(FakeAdsTest, AnUnknownPlatformLeavesTheGameWithoutAds) {
    AdSettings().MainAdPlatformClassName = Ads::AdSettings().MainAdPlatformClassName;
    StartAndLoad();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("EngineAdsPlatform")));
    EXPECT_FALSE(AdManager::ShowAd(AdType::RewardedVideo));
    Play("expect MobileToolkit.Initialized true\nexpect AdManager.IsInitialized false");
}

TEST_F(FakeAdsTest, QueuedActionsRunNewestFirstAndNoneFromAnotherThreadIsLost) {
    AdManager& manager = *Spawn<AdManager>();
    std::string order;
    manager.StartAction([&] { order += 'a'; });
    manager.StartAction([&] {
        order += 'b';
        manager.StartAction([&] { order += 'c'; });
    });
    RunFrames();
    EXPECT_EQ(order, "ba");

    int count = 0;
    {
        const auto queueMany = [&] {
            for (int i = 0; i < 20000; ++i) manager.StartAction([&] { ++count; });
        };
        const std::jthread first(queueMany), second(queueMany);
        RunFrames(100);
    }
    RunFrames();
    EXPECT_EQ(count, 40000);
    EXPECT_EQ(order, "bac");
}

}  // namespace
}  // namespace Orvane::MobileToolkit::Ads
