/*
 * Checks how progress is written, read back and repaired, and that the wallet reports its changes.
 * Some tests load the save alone, while others open the whole game, which also checks the values
 * against its catalogues. Save::data is the live record and Stored reads the written one, so
 * comparing them shows what has really been saved.
 */
#include <climits>

#include "../game_test.h"
#include "engine/device/preferences.h"
#include "game/save/coins.h"

namespace Tollan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using SaveTest = GameTest;

// Takes out spaces and line breaks, so the tests pin the elements and their order but not the
// indentation. The space between a tag and its attribute goes as well.
std::string StoredTextWithoutLayout() {
    std::string text = Preferences::Get("save").value();
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

TEST_F(SaveTest, AFirstRunStoresTheDefaultsInTheirFixedForm) {
    bool wasCalled = false;
    Save::Load([&] { wasCalled = true; });
    EXPECT_TRUE(wasCalled);
    EXPECT_THAT(StoredTextWithoutLayout(), HasSubstr(R"(encoding="utf-16"?><Dataxmlns:)"));
    EXPECT_THAT(StoredTextWithoutLayout(), Not(HasSubstr("<version")));

    Save::data->collection = {3, 0};
    Save::data->ProgressOf(7).progression = 1;
    Save::Store();
    // Older records and new ones share this form, so names, order and the short tags for empty
    // lists are all fixed. The collection keeps its order, 3 before 0, and the closing tag shows
    // that nothing follows the total.
    EXPECT_THAT(
        StoredTextWithoutLayout(),
        HasSubstr("<level>0</level><coins>0</coins><unlockCost>500</unlockCost><maxCombo>0</maxCombo>"
                  "<vibrations>true</vibrations><sounds>true</sounds>"
                  "<hasSeenCollection>false</hasSeenCollection><shouldAskToRate>true</shouldAskToRate>"
                  "<collection><int>3</int><int>0</int></collection><skins/><skin>0</skin>"
                  "<skinUnlockProgress><SkinUnlockProgression><id>7</id><progression>1</progression>"
                  "</SkinUnlockProgression></skinUnlockProgress>"
                  "<m_MysteryBoxPercentage>0</m_MysteryBoxPercentage><achievements/>"
                  "<kills>0</kills><total>0</total></Data>"));
}

TEST_F(SaveTest, AnOlderRecordGetsDefaultsForWhatItLacks) {
    Preferences::Set("save", "<Data><coins>12</coins></Data>");
    Save::Load();
    EXPECT_EQ(Save::data->coins, 12);
    // A field that the text lacks keeps its default instead of becoming zero.
    EXPECT_EQ(Save::data->unlockCost, 500);
}

TEST_F(SaveTest, ADamagedRecordIsSetAsideAndTheGameGoesOn) {
    // The cases are an empty text, one cut off in the middle, a foreign root element and a number
    // too large for an int.
    for (const std::string text :
         {"", "<Data><level>3</lev", "<Other/>", "<Data><coins>9999999999</coins></Data>"}) {
        Relaunch();
        Preferences::Set("save", text);
        OpenGame();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged"))) << text;
        // The damaged text is kept unchanged under a key of its own, while the game goes on with a
        // fresh record.
        EXPECT_EQ(Preferences::Get("save.damaged"), text);
        EXPECT_EQ(Stored().level, 0);
        EXPECT_FALSE(Crowd().runners.empty());
    }
}

TEST_F(SaveTest, ImpossibleValuesGoAndTheRestStays) {
    OpenGame({.level = -4,
              .coins = 35,
              .unlockCost = -1,
              .sounds = false,
              .collection = {1, 99, -1, 1, 2},
              .skins = {500, 0, 0},
              .skin = 500,
              .skinUnlockProgress = {{-2, 1}, {0, -1}},
              .m_MysteryBoxPercentage = -20,
              .achievements = {77},
              .kills = -1});
    const Data& record = Save::data.Get();
    EXPECT_EQ(record.level, 0);
    // The coins and the sound setting were valid, so they must come through the repair untouched.
    EXPECT_EQ(record.coins, 35);
    EXPECT_EQ(record.unlockCost, 500);
    EXPECT_FALSE(record.sounds);
    // Of 1, 99, -1, 1 and 2, the unknown 99, the negative and the repeated 1 are dropped, and the
    // order is kept.
    EXPECT_THAT(record.collection, ElementsAre(1, 2));
    EXPECT_THAT(record.skins, ElementsAre(0));
    // Skin 500 does not exist, so the choice goes back to skin 0.
    EXPECT_EQ(record.skin, 0);
    for (const SkinUnlockProgression& entry : record.skinUnlockProgress) EXPECT_GT(entry.id, 0);
    EXPECT_EQ(record.m_MysteryBoxPercentage, 0);
    EXPECT_THAT(record.achievements, ElementsAre());
    EXPECT_EQ(record.kills, 0);
}

TEST_F(SaveTest, CountsStopAtTheLargestInt) {
    // The level is already at the limit and the coins and kills are one short of it. Winning with
    // several runners would overflow them, so each addition has to stop at INT_MAX.
    OpenGame({.level = INT_MAX, .coins = INT_MAX - 1, .kills = INT_MAX - 1});
    WinRound();
    Game().RequestNext();
    RunSeconds(0.5);
    for (const int count : {Save::data->level, Save::data->coins, Save::data->kills, Save::data->total}) {
        EXPECT_EQ(count, INT_MAX);
    }
}

TEST_F(SaveTest, AWonRoundIsStoredWithAllThatItEarned) {
    // Just after the win, and once the win screen has shown the gauge rising.
    for (const double seconds : {0.02, 3.0}) {
        Relaunch();
        OpenGame({.level = 1});
        // Counted before the round, because the reopened game is on the next level with a crowd of
        // its own.
        const int runners = Crowd().GetTotalCount();
        WinRound();
        RunSeconds(seconds);
        // Opening the game again makes Save::data come from the stored text, so the checks below
        // see only what was written before the kill.
        Reopen(Ending::Kill);
        EXPECT_EQ(Save::data->level, 2) << seconds;
        EXPECT_EQ(Save::data->kills, runners) << seconds;
        // All the runners die at once, so the whole crowd makes a single combo.
        EXPECT_EQ(Save::data->maxCombo, runners) << seconds;
        EXPECT_EQ(Save::data->m_MysteryBoxPercentage, Game().GetMysteryBoxProgression()) << seconds;
        EXPECT_EQ(Save::data->coins, runners * Course().coinGainByRunner) << seconds;
    }
}

TEST_F(SaveTest, TheWalletAnnouncesEachChangeAndStoresNothing) {
    Save::Load();
    std::vector<int> changes;
    Coins::onChanged->Add(&owner, [&](int change) { changes.push_back(change); });
    Coins::Gain(30);
    Coins::Spend(10);
    // A change of zero is announced as well, and spending is reported as a negative number.
    Coins::Gain(0);
    EXPECT_THAT(changes, ElementsAre(30, -10, 0));
    // The balance is 30 - 10 = 20, and a price equal to it can still be paid.
    EXPECT_TRUE(Coins::Enough(20));
    EXPECT_FALSE(Coins::Enough(21));
    // The stored coins are still 0, so whoever changes the wallet must also see to it that the
    // record is stored.
    EXPECT_EQ(Stored().coins, 0);
}

}  // namespace
}  // namespace Tollan
