/*
 * Tests how skins are bought, won, earned and equipped, and that none is lost when the game ends
 * at a bad moment. There are three tabs of six: skins 0 to 5 are drawn for coins, 6 to 11 come
 * from videos, and 12 to 17 have goals of their own. Most tests open with a record that leaves one
 * particular step to take, act on the panel, then read the saved record. Reopening by a kill or a
 * quit shows what had been stored by then.
 */
#include "game/skins/customization.h"

#include "../screen_test.h"
#include "game/skins/item_button.h"
#include "game/skins/mystery_box.h"

namespace Tollan {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

// The last of the video skins. With 6 to 10 owned it is the one left, so the tests know which skin
// a reward goes to.
constexpr int TWO_WIN_SKIN = 11;
// Granted by the achievement for 250 knockouts, hence the records that start at 249.
constexpr int KILLS_SKIN = 13;

class SkinsTest : public ScreenTest {
protected:
    void OpenPanel(const Data& record) {
        OpenGame(record);
        RunSeconds(0.5);
        Press("BTN_Skins");
    }

    void DrawForCoins() {
        Press("BTN_RollCoins");
        // The roll takes a while, so this waits for the unlock screen itself, then gives it half a
        // second before its buttons are pressed.
        RunUntil(IsUnlockShown);
        RunSeconds(0.5);
    }

    static Customization& Panel() { return *Customization::instance; }
};

TEST_F(SkinsTest, EachTabHoldsSixSkinsAndItsOwnButtons) {
    OpenPanel({});
    EXPECT_EQ(TextOf("Owned"), "1/18");
    for (const SkinTab& tab : Panel().tabs) EXPECT_EQ(tab.grid->GetTransform().ChildCount(), 6);
    EXPECT_TRUE(IsShown("Skin0") && IsShown("BTN_RollCoins"));
    EXPECT_FALSE(IsShown("BTN_PreviousTab") || IsShown("BTN_RollVideo"));
    Press("BTN_NextTab");
    EXPECT_TRUE(IsShown("Skin6") && IsShown("BTN_RollVideo") && IsShown("BTN_PreviousTab"));
    Press("BTN_NextTab");
    EXPECT_FALSE(IsShown("BTN_NextTab") || IsShown("BTN_RollVideo"));
    // Pressing a locked skin tells its goal and must leave the equipped skin as it was.
    Press("Skin12");
    EXPECT_EQ(Banner(), "Win 5 levels");
    EXPECT_EQ(Save::data->skin, 0);

    // The arrows are hidden at the ends, but the methods wrap around: from tab 2 forward to 0, and
    // from 0 back to 2.
    Panel().NextTab();
    EXPECT_EQ(Panel().tab, 0);
    Panel().PreviousTab();
    EXPECT_EQ(Panel().tab, 2);
}

TEST_F(SkinsTest, CoinDrawsCostMoreEachTimeUntilTheBalanceRunsOut) {
    OpenPanel({.coins = 1500});
    DrawForCoins();
    EXPECT_EQ(Screens().unlock->progression->Text(), "2/18");
    Press("BTN_Equip");
    // A drawn skin is appended to the list, so index 1 holds the first draw, after the starting
    // skin 0.
    EXPECT_EQ(Save::data->skin, Save::data->skins.at(1));
    EXPECT_EQ(TextOf("BTN_RollCoins"), "1000");

    DrawForCoins();
    Press("BTN_CloseUnlock");
    EXPECT_EQ(Save::data->skin, Save::data->skins.at(1));
    // The first draw cost 500 and the second 1000, which uses up the 1500. The third is refused.
    Press("BTN_RollCoins");
    EXPECT_EQ(Banner(), "Not enough coins!");
    EXPECT_EQ(TextOf("SkinsWallet"), "0");
    // The draws are random, so only their range is checked: the coin skins other than 0.
    EXPECT_THAT(Save::data->skins, ElementsAre(0, AllOf(Ge(1), Le(5)), AllOf(Ge(1), Le(5))));

    Press("Skin0");
    EXPECT_EQ(Save::data->skin, 0);
    EXPECT_TRUE(Panel().GetItemByIndex(0)->check->Enabled());
}

TEST_F(SkinsTest, TheLastCoinSkinNeedsNoRollAndEndsTheDraws) {
    OpenPanel({.coins = 9000, .unlockCost = 3000, .skins = {0, 1, 2, 4, 5}});
    // Skin 3 is the only one left to draw, so there is nothing to roll for and the unlock screen
    // appears without any wait.
    Play("tap BTN_RollCoins");
    EXPECT_TRUE(IsUnlockShown());
    EXPECT_FALSE(IsShown("BTN_RollCoins"));
    EXPECT_EQ(Save::data->unlockCost, 3000);
    // With nothing left to draw this reports the fact and charges nothing, so the balance stays at
    // 9000 - 3000 = 6000.
    Panel().Roll(0);
    EXPECT_EQ(Banner(), "You got all the skins!");
    EXPECT_EQ(Save::data->coins, 6000);
}

TEST_F(SkinsTest, ADrawIsIgnoredUntilTheLastOneIsUnlocked) {
    OpenPanel({.coins = 5000});
    // Starts the one draw that counts. The taps that follow during the roll must not charge again:
    // 5000 - 500 = 4500.
    Press("BTN_RollCoins");
    while (!IsUnlockShown()) Play("tap BTN_RollCoins\nwait 0.1");
    EXPECT_EQ(Save::data->coins, 4500);
    // Unlocking a skin that is already owned must not list it twice.
    Panel().SystemUnlock(Save::data->skins.back());
    EXPECT_THAT(Save::data->skins, SizeIs(2));
}

TEST_F(SkinsTest, ADrawThatWasPaidForSurvivesTheEndOfTheGame) {
    for (const Ending ending : {Ending::Kill, Ending::Quit}) {
        OpenPanel({.coins = 700});
        Press("BTN_RollCoins");
        // Makes sure the game ends in the middle of the roll; a finished draw would prove nothing
        // here.
        ASSERT_TRUE(Panel().rolling);
        Reopen(ending);
        EXPECT_EQ(Save::data->coins, 200);
        EXPECT_THAT(Save::data->skins, SizeIs(2));
        Relaunch();
    }
}

TEST_F(SkinsTest, ASkinThatNeedsTwoWinsRemembersTheFirst) {
    OpenGame({.skins = {0, 6, 7, 8, 9, 10}});
    // The first win is only counted. It has to outlive the kill, so that the second win, in the
    // next run, unlocks the skin.
    Panel().Loot(UnlockMethod::REWARDED);
    EXPECT_FALSE(IsUnlockShown());
    Reopen(Ending::Kill);
    EXPECT_THAT(Customization::GetSkinList(UnlockMethod::REWARDED), ElementsAre(TWO_WIN_SKIN));
    Panel().Loot(UnlockMethod::REWARDED);
    EXPECT_TRUE(IsUnlockShown());
    EXPECT_EQ(Stored().skins.back(), TWO_WIN_SKIN);
}

TEST_F(SkinsTest, ASkinEarnedInPlayIsPresentedAfterTheLevel) {
    OpenGame({.level = 1, .kills = 249});
    PlayWithStandingCrowd();
    Crowd().runners.at(0)->Damage();
    RunSeconds(1);
    EXPECT_THAT(Save::data->skins, ElementsAre(0));

    // The 250th knockout alone grants nothing while the level runs. The skin is added once a
    // runner gets through, and its screen follows about five seconds later, between 4.9 and 5.1 s.
    Game().RunnerPassed(*Crowd().runners.at(0));
    EXPECT_THAT(Save::data->skins, ElementsAre(0, KILLS_SKIN));
    RunSeconds(4.9);
    EXPECT_FALSE(IsUnlockShown());
    RunSeconds(0.2);
    EXPECT_EQ(TextOf("Goal"), "Knock out 250 runners");
    EXPECT_EQ(Screens().unlock->middle->Text(), "250 / 250");
}

TEST_F(SkinsTest, ASkinEarnedInPlaySurvivesAQuitBeforeTheLevelEnds) {
    OpenGame({.level = 1, .kills = 249});
    PlayWithStandingCrowd();
    Crowd().runners.at(0)->Damage();
    // The second launch shows that loading again neither repeats the skin nor the achievement.
    for (int launch = 0; launch < 2; ++launch) {
        Reopen(Ending::Quit);
        EXPECT_THAT(Save::data->skins, ElementsAre(0, KILLS_SKIN));
        EXPECT_THAT(Save::data->achievements, ElementsAre(1));
    }
}

TEST_F(SkinsTest, ACompletedAchievementGrantsItsMissingSkinAtLoad) {
    // The record lists the achievement twice and lacks its skin. Loading adds the skin and reduces
    // the list to a single entry.
    OpenGame({.skins = {0}, .achievements = {1, 1}, .kills = 300});
    EXPECT_THAT(Stored().skins, ElementsAre(0, KILLS_SKIN));
    EXPECT_THAT(Stored().achievements, ElementsAre(1));
}

TEST_F(SkinsTest, CoinsWonByAVideoSurviveAKill) {
    OpenGame({.skins = {0, 6, 7, 8, 9, 10, 11}});
    Panel().RewardCoins(false);
    EXPECT_EQ(Banner(), "Video error, try again");
    // The failed video before this one paid nothing, so the 200 found after the kill come from
    // this call alone; the box then adds 700 to make 900.
    Panel().RewardCoins(true);
    Reopen(Ending::Kill);
    EXPECT_EQ(Save::data->coins, 200);

    Game().OnUnlockMysteryBox();
    MysteryBox::instance->RewardedAdCallback(true);
    EXPECT_EQ(TextOf("Reward"), "+700");
    Reopen(Ending::Kill);
    EXPECT_EQ(Save::data->coins, 900);
}

}  // namespace
}  // namespace Tollan
