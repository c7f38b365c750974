/*
 * Checks how levels are laid out, generated, browsed, lit and loaded, and how the coins of a win
 * reach the save. The level tests open a course or the full game and inspect its segments, skies
 * or load errors. The purse tests all start just after a win, while the reward is still pending,
 * and try the different ways in which it could be credited twice or lost.
 */
#include <set>

#include "../game_test.h"
#include "engine/core/errors.h"
#include "engine/device/preferences.h"
#include "engine/render/lighting.h"
#include "game/course/segment.h"
#include "game/save/serializer.h"

namespace Tollan {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSubsetOf;

using LevelTest = GameTest;

TEST_F(LevelTest, SegmentsFollowEveryTenUnitsAndOnlyTheLastIsTheFinish) {
    OpenCourse(HARMLESS, 3, 1);
    ASSERT_EQ(Course().segments.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Segments are ten units long and placed by their middle, which gives z 5, 15 and 25.
        EXPECT_THAT(Course().segments[i]->GetTransform().Position(),
                    IsNear(Vector3(0, 0, 5 + 10 * i), 1e-4f));
        EXPECT_EQ(Course().segments[i]->end->ActiveSelf(), i == 2);
    }
    EXPECT_EQ(Course().GetLevelCenter(), Vector3(0, 0, 10));

    int passed = 0;
    Course().trapPassed.Add(&owner, [&] { ++passed; });
    PlayWithStandingCrowd();
    // Three segments have two crossings between them, so the calls after the second must not
    // report another trap or push the index past 2.
    for (int i = 0; i < 4; ++i) Course().NextSegment();
    EXPECT_EQ(passed, 2);
    EXPECT_EQ(Traps::instance->index, 2);
}

TEST_F(LevelTest, LevelsOutsideTheListAreGenerated) {
    // A level beyond the list still follows the rhythm of five: 104 leaves 4 when divided by 5 and
    // is a bonus level, while -1 below is not.
    OpenGame({.level = 104});
    EXPECT_EQ(Course().segments.size(), 5u);
    EXPECT_EQ(Crowd().runners.size(), 50u);
    EXPECT_TRUE(Course().isInLevelBonus);
    Course().Load(-1);
    EXPECT_EQ(Course().segments.size(), 5u);
    EXPECT_FALSE(Course().isInLevelBonus);

    const std::vector<int> bonus = Level::GenerateLayout(20, true);
    EXPECT_THAT(bonus, Each(bonus.front()));
    // Only traps 2 and 7 stay available. The layout is made long so that both turn up, since the
    // sets are compared for equality.
    for (TrapData& trap : Library::instance->traps) trap.available = false;
    Library::instance->traps[2].available = Library::instance->traps[7].available = true;
    const std::vector<int> ordinary = Level::GenerateLayout(40, false);
    EXPECT_EQ(std::set(ordinary.begin(), ordinary.end()), (std::set{2, 7}));
}

TEST_F(LevelTest, BrowsingWrapsRoundTheList) {
    OpenGame();
    // Stepping back from level 0 lands on the last listed level, and stepping on from there
    // returns to 0.
    Course().Previous();
    EXPECT_EQ(Course().index, std::ssize(GameManager::gameData->levels) - 1);
    Course().Next();
    EXPECT_EQ(Course().index, 0);
}

TEST_F(LevelTest, TheSkyAndTheFogFollowTheLevelAndItsOutcome) {
    OpenGame({.level = 6});
    Library& library = *Library::instance;
    // The red channel serves as a label that tells the skies apart. The colour is set on a copy,
    // so the library's own win sky is left unchanged.
    const auto paint = [](float red) {
        const auto sky = Library::instance->winSkybox->Copy();
        sky->SetColor("_SkyColor3", {red, 0, 0});
        return sky;
    };
    // The skies are replaced after the level has been opened, so the first one to be checked is
    // that of the loss; the level's own sky is seen only after the restart.
    library.initialSkybox = {paint(0.1f), paint(0.2f), paint(0.3f), paint(0.4f)};
    library.m_bonusSkyBox = paint(0.5f);
    library.loseSkybox = paint(0.6f);
    library.winSkybox = paint(0.7f);
    const auto expectSky = [&](float red) {
        RunSeconds(0.5);
        EXPECT_EQ(Atmosphere::Current().skybox->GetColor("_SkyColor3").r, red);
        EXPECT_EQ(Atmosphere::Current().fogColor.r, red);
    };

    LoseRound();
    expectSky(0.6f);
    Game().Restart();
    // Level 6 with four initial skies takes number 6 % 4 = 2, which is the one painted 0.3.
    expectSky(0.3f);
    WinRound();
    expectSky(0.7f);
    // Next moves on from 8 to 9, a bonus level, whose sky takes the place of the initial ones.
    Course().index = 8;
    Game().Next();
    expectSky(0.5f);
}

TEST_F(LevelTest, TheShippedLevelsAgreeWithTheCatalogue) {
    OpenGame();
    const std::vector<LevelData>& levels = GameManager::gameData->levels;
    std::set<int> used;
    for (int index = 0; index < std::ssize(levels); ++index) {
        const std::vector<int>& layout = levels[index].layout;
        used.insert(layout.begin(), layout.end());
        EXPECT_EQ(Game().IsLevelBonus(index), index % 5 == 4) << index;
        // A layout made of a single kind of trap is the mark of a bonus level, and this must hold
        // in both directions.
        EXPECT_EQ(std::set(layout.begin(), layout.end()).size() == 1, index % 5 == 4) << index;
    }
    EXPECT_EQ(used.size(), Library::instance->traps.size());
    // With as many different indices as there are traps and the highest equal to that count less
    // one, the levels use the catalogue without gaps.
    EXPECT_EQ(*used.rbegin(), std::ssize(used) - 1);
    EXPECT_THAT(levels[0].layout, IsSubsetOf(levels[1].layout));
}

TEST_F(LevelTest, AListWithAnEmptyLevelIsALoadError) {
    WriteData("texts/levels.json", R"({ "levels": [{ "runnerCount": 3, "layout": [] }] })");
    EXPECT_THROW(GameData::Load(), LoadError);
}

TEST_F(LevelTest, ALevelThatCouldNeverEndIsALoadErrorThatLeavesTheSaveAlone) {
    const std::string record = Serializer::Serialize(Data{.level = 1, .coins = 70});
    // Each pair is a faulty second level and the start of the message it must produce. The first
    // level is valid, so the message has to name levels[1]. Both ends of the range of traps are
    // tried: 12 is just past the last and -1 just before the first.
    for (const auto& [second, message] :
         {std::pair{R"({ "runnerCount": 0, "layout": [0] })", "texts/levels.json: levels[1]: runnerCount: "},
          {R"({ "runnerCount": -4, "layout": [0] })", "texts/levels.json: levels[1]: runnerCount: "},
          {R"({ "runnerCount": 5, "layout": [0, 12] })",
           "texts/levels.json: levels[1]: layout: there is no trap 12"},
          {R"({ "runnerCount": 5, "layout": [-1] })",
           "texts/levels.json: levels[1]: layout: there is no trap -1"}}) {
        // Every case needs a fresh launch, with the level file and the save in place before the
        // game opens and reads them.
        Relaunch();
        WriteData("texts/levels.json",
                  fmt::format(R"({{ "levels": [{{ "runnerCount": 3, "layout": [0] }}, {}] }})", second));
        Preferences::Set("save", record);
        OpenGame();
        EXPECT_TRUE(HasLoadFailed()) << second;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message))) << second;
        // The stored text must be unchanged to the letter, so a broken level file costs the player
        // no progress.
        EXPECT_EQ(Preferences::Get("save"), record) << second;
    }
}

class PurseTest : public GameTest {
protected:
    static constexpr int PURSE = 20;

    // Winning in the constructor means that every test begins with the reward shown but not yet
    // credited.
    PurseTest() {
        OpenCourse(HARMLESS, 1, 4);
        WinRound();
    }
};

TEST_F(PurseTest, TheWholePurseIsShownAndCreditedAfterItsDelay) {
    EXPECT_EQ(Screens().TXT_Reward->Text(), "+ 20");
    // The credit falls between 2.4 and 2.7 seconds after the win. The label lags behind the saved
    // sum and reaches "+20" within the next second.
    RunSeconds(2.4);
    EXPECT_EQ(Save::data->coins, 0);
    RunSeconds(0.3);
    EXPECT_EQ(Save::data->coins, PURSE);
    EXPECT_NE(Screens().coinsOverallText->Text(), "+20");
    RunSeconds(1);
    EXPECT_EQ(Screens().coinsOverallText->Text(), "+20");

    Reopen(Ending::Quit);
    EXPECT_EQ(Save::data->coins, PURSE);
    EXPECT_EQ(Save::data->total, PURSE);
}

TEST_F(PurseTest, AnEarlyNextCreditsItOnce) {
    RunSeconds(1);
    // Asking for the next level credits the purse early; running on past the usual delay shows
    // that the pending credit does not arrive as well.
    Game().RequestNext();
    RunSeconds(0.3);
    EXPECT_EQ(Save::data->coins, PURSE);
    RunSeconds(3);
    EXPECT_EQ(Save::data->coins, PURSE);
}

TEST_F(PurseTest, AStoredWinHasItsPurse) {
    // No time has passed since the win, so the coins are not yet credited in the running game, but
    // the record on disk must already hold them and the next level.
    Reopen(Ending::Kill);
    EXPECT_EQ(Save::data->level, 2);
    EXPECT_EQ(Save::data->coins, PURSE);
    EXPECT_EQ(Save::data->total, PURSE);
}

TEST_F(PurseTest, NeitherAPauseNorTheCollectButtonCreditsItTwice) {
    // A pause, a collect, the delayed credit and a quit all follow one another here, and the purse
    // must still count once.
    Play("pause\nresume");
    Course().CollectCoins();
    RunSeconds(0.1);
    EXPECT_EQ(Save::data->coins, PURSE);
    RunSeconds(3);
    Reopen(Ending::Quit);
    EXPECT_EQ(Save::data->coins, PURSE);
}

}  // namespace
}  // namespace Tollan
