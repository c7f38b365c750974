/*
 * Runs the game together with its ads and rating dialog and checks that each holds up or pays for
 * exactly what it should. Most tests go through Boot, which starts the services before the menu,
 * then tap the close or reward button of the ad as a player would. An ad that is closed without
 * its reward must grant nothing, and repeated requests must count once. Several tests wait until
 * the next video is ready, since a shown one is used up.
 */
#include "../game_test.h"
#include "engine/device/preferences.h"
#include "engine/device/screen.h"
#include "game/save/serializer.h"
#include "game/screens/popups/banner_message.h"
#include "mobile/ads/ad_manager.h"
#include "mobile/ads/ad_settings.h"
#include "support/recording_native.h"

namespace Tollan {
namespace {

namespace Ads = Orvane::MobileToolkit::Ads;

class MobileServicesTest : public GameTest {
protected:
    /// Boots to the menu of that level, with an interstitial due at every request.
    void Boot(int level) {
        Preferences::Set("save", Serializer::Serialize(Data{.level = level}));
        // The record is stored first because the game reads it while loading. The limit on
        // interstitials comes last, on the manager that the boot scene has brought up.
        App().LoadScene("boot");
        Play("bot idle 0\nwait 1");
        Ads::AdManager::Instance()->SetMaxTriesBetweenInterstitials(1);
    }
};

TEST_F(MobileServicesTest, NextWaitsForTheInterstitialAndCountsOnce) {
    Boot(1);
    WinRound();
    Game().RequestNext();
    RunSeconds(1);
    // The ad is still open, so a full second passes without leaving the win.
    EXPECT_EQ(Game().state, State::WIN);

    Play("tap CloseButton");
    // A second request after the ad is closed must neither open another one nor skip a level: 1
    // leads to 2.
    Game().RequestNext();
    RunSeconds(1);
    EXPECT_FALSE(Scene::FindObject("CloseButton"));
    EXPECT_EQ(Game().state, State::MENU);
    EXPECT_EQ(Course().index, 2);
}

TEST_F(MobileServicesTest, ARestartAsksForAnInterstitialFromTheFourthLevelOn) {
    Boot(2);
    LoseRound();
    Game().RequestRestart();
    EXPECT_EQ(Game().state, State::MENU);

    // Levels count from 0, so index 3 is the fourth. The restart now stays in the lost state until
    // the ad is closed, while at index 2 it went straight to the menu.
    Save::data->level = 3;
    LoseRound();
    Game().RequestRestart();
    RunSeconds(1);
    EXPECT_EQ(Game().state, State::LOOSE);
    Play("tap CloseButton\nuntil GameManager.state MENU 1");
}

TEST_F(MobileServicesTest, OnlyAWatchedVideoGrantsItsContinueAndOnlyOnce) {
    Boot(1);
    const std::size_t segments = Course().segments.size();
    LoseRound();
    Screens().MaybeContinue();
    // Closing the video early earns nothing: the loss stands and the banner says so.
    Play("wait 1\ntap CloseButton\nwait 1");
    EXPECT_EQ(Game().state, State::LOOSE);
    EXPECT_EQ(Screens().bannerMessage->phrase->Text(), "Video error, try again");

    RunUntil([] { return Ads::AdManager::IsAdReady(Ads::AdType::RewardedVideo); });
    Screens().MaybeContinue();
    Play("wait 1\ntap RewardButton\nuntil GameManager.state INGAME 1");
    EXPECT_EQ(Course().segments.size(), segments + 1);
}

TEST_F(MobileServicesTest, EachVideoPaysOnceAndItsButtonIsGreyUntilTheNextIsReady) {
    Boot(1);
    Save::data->skins = {0, 6, 7, 8, 9, 10, 11};
    // What the round itself pays, at 5 coins a runner. The multiplier video adds twice that on
    // top, so 10 runners would earn 50 and then 100 more.
    const int purse = Crowd().GetTotalCount() * 5;
    const Ref<Image> face =
        Screens().BTN_GetRewardMultiplicator->GetTransform().Child(0).GetComponent<Image>();
    WinRound();
    RunSeconds(3);

    for (const auto& [request, pay] :
         {std::pair{"call Customization.GetRewardedCoins", 200},
          {"call Customization.GetRewardMultiplicator", 2 * purse},
          {"call GameManager.OnUnlockMysteryBox\nwait 1\ntap BTN_MysteryBox", 700}}) {
        // Read anew for each video, so that the check covers just what this one pays.
        const int before = Save::data->coins;
        EXPECT_EQ(face->color, Screens().availableColor);
        Play(request);
        Play("wait 1\ntap RewardButton");
        EXPECT_EQ(face->color, Screens().unavailableColor);
        // Gives the payment time to arrive and the next video time to load, as the following pass
        // expects the button in its available colour again.
        RunSeconds(3);
        EXPECT_EQ(Save::data->coins, before + pay) << request;
    }
}

TEST_F(MobileServicesTest, TwoRequestsBeforeTheVideoShowsPayOnce) {
    Boot(1);
    const std::size_t owned = Save::data->skins.size();
    // Both requests are made before a video shows. The long wait at the end would let a second
    // skin turn up before the count.
    Play("call Customization.Roll 1\ncall Customization.Roll 1\nwait 1\ntap RewardButton\nwait 15");
    EXPECT_EQ(Save::data->skins.size(), owned + 1);

    RunUntil([] { return Ads::AdManager::IsAdReady(Ads::AdType::RewardedVideo); });
    const int before = Save::data->coins;
    Play(
        "call Customization.GetRewardedCoins\ncall Customization.GetRewardedCoins\nwait 1\ntap RewardButton");
    RunSeconds(3);
    // Two requests with one watched video pay 200 and not 400.
    EXPECT_EQ(Save::data->coins, before + 200);
}

TEST_F(MobileServicesTest, TheControlsKeepClearOfANotchAndTheBanner) {
    Screen::SetSafeInsets(80.0f, 0.0f);
    Ads::AdSettings::GetSettings()->EnableBanners = true;
    Boot(1);
    const auto heightOf = [](const char* name) {
        return Scene::FindObject(name)->GetTransform().Position().y;
    };
    // Half of 110 + 80 is 95, so the button belongs at 865. The inset of 80 alone moves it down by
    // 40.
    EXPECT_FLOAT_EQ(heightOf("BTN_Settings"), 960.0f - (110.0f + 80.0f) / 2.0f);

    // The banner is taken away first to get the height without it. Showing it must then lift the
    // button by half of the banner's height.
    Ads::AdManager::HideAd(Ads::AdType::Banner);
    const float low = heightOf("BTN_Play");
    ASSERT_TRUE(Ads::AdManager::ShowAd(Ads::AdType::Banner));
    RunSeconds(1);
    EXPECT_FLOAT_EQ(heightOf("BTN_Play") - low, Ads::AdManager::BannerYMax() / 2.0f);
}

TEST_F(MobileServicesTest, WinningTheSixthLevelAsksForARating) {
    // Index 5 is the sixth level. The other cases take away one condition each, the permission or
    // the right level, and expect no dialog.
    for (const auto& [level, mayAsk, dialogs] : {std::tuple{5, true, 1}, {5, false, 0}, {4, true, 0}}) {
        Relaunch();
        OpenGame({.level = level, .shouldAskToRate = mayAsk});
        const auto device = Spawn<Orvane::MobileToolkit::Native::RecordingNative>();
        WinRound();
        EXPECT_EQ(device->rateDialogs, dialogs) << level;
    }
}

}  // namespace
}  // namespace Tollan
