/*
 * Checks how achievement counters grow and compare with their goals, how the collection panel
 * lists and unlocks traps, and how unlock popups queue. Apart from the rule test, which works on a
 * bare achievement, the tests open the game from a chosen save record and then act through coins,
 * rounds won and buttons pressed.
 */
#include "game/achievements/achievements.h"

#include "../screen_test.h"
#include "game/achievements/collection_interface.h"
#include "game/achievements/trap_element.h"
#include "game/flow/score.h"
#include "game/save/coins.h"

namespace Tollan {
namespace {

class AchievementsTest : public ScreenTest {
protected:
    static int ValueOf(const std::string& name) {
        return Achievements::instance->GetAchievementByName(name)->value;
    }
};

TEST_F(AchievementsTest, EachRuleComparesTheCounterWithTheGoal) {
    using enum ActivationRule;
    // Each pair holds a rule and the counter values, written as digits, at which it is met for a
    // goal of 1. For example, LESS_OR_EQUAL_THAN holds at 0 and 1 but not at 2, hence "01".
    for (const auto& [rule, activeAt] : {std::pair{GREATER_THAN, "2"},
                                         {GREATER_OR_EQUAL_THAN, "12"},
                                         {LESS_THAN, "0"},
                                         {LESS_OR_EQUAL_THAN, "01"},
                                         {EQUAL, "1"}}) {
        Achievement achievement{.data = std::make_shared<AchievementData>()};
        achievement.data->rule = rule;
        achievement.data->activationValue = 1;
        std::string values;
        // The counter itself is the loop variable, so IsActive sees 0, 1 and 2 in turn.
        for (achievement.value = 0; achievement.value < 3; ++achievement.value) {
            if (achievement.IsActive()) values += std::to_string(achievement.value);
        }
        EXPECT_EQ(values, activeAt);
    }
}

TEST_F(AchievementsTest, TheCountersOnlyEverRise) {
    OpenGame({.level = 1, .coins = 800, .maxCombo = 5, .kills = 7, .total = 500});
    Coins::Spend(500);
    Coins::Gain(200);
    // The 800 coins held at the start and the 200 gained make 1000; the 500 spent take nothing
    // off.
    EXPECT_EQ(ValueOf("tycoon"), 1000);
    Score::instance->onComboDone.Raise(4);
    // A combo of 4 is below the recorded best of 5 and must not replace it.
    EXPECT_EQ(ValueOf("showman"), 5);

    // Read before the round is won, since the expectations below are measured against the crowd
    // that started it.
    const int crowd = Crowd().GetTotalCount();
    WinRound();
    RunSeconds(0.5);
    EXPECT_EQ(ValueOf("trapper"), 2);
    EXPECT_EQ(ValueOf("herder"), 7 + crowd);
    EXPECT_EQ(ValueOf("showman"), crowd);
    EXPECT_EQ(Save::data->maxCombo, crowd);
}

TEST_F(AchievementsTest, TheCollectionIsInLevelOrderAndFillsWithEachWin) {
    OpenGame({.level = 1, .collection = {0, 1}});
    CollectionInterface& panel = *Screens().collectionInterface;
    ASSERT_EQ(panel.gridHolder->ChildCount(), 13);
    std::vector<int> levels;
    // The grid has 13 children but only the first 12 are read as trap elements. Traps that share a
    // level are allowed, as is_sorted accepts equal neighbours.
    for (int cell = 0; cell < 12; ++cell)
        levels.push_back(panel.gridHolder->Child(cell).GetComponent<TrapElement>()->where);
    EXPECT_TRUE(std::ranges::is_sorted(levels));

    RunSeconds(0.5);
    Press("BTN_Collection");
    // Trap 0 is in the saved collection and gives no banner, while trap 2 is not and names the
    // level that unlocks it.
    Press("Trap0");
    EXPECT_EQ(Banner(), "");
    Press("Trap2");
    EXPECT_EQ(Banner(), "Unlocked at level 3");
    EXPECT_TRUE(Save::data->hasSeenCollection);

    WinRound();
    // One win from level 1 opens trap 2 and nothing beyond it.
    EXPECT_FALSE(panel.GetTrapElementByTrapIndex(2)->locked);
    EXPECT_TRUE(panel.GetTrapElementByTrapIndex(3)->locked);
}

TEST_F(AchievementsTest, UnlocksWaitTheirTurnAndTheThirdTrapPointsOutTheCollection) {
    OpenGame({.collection = {0, 1, 2}});
    Unlock& popup = *Screens().unlock;
    popup.thing = "trap";
    popup.Trigger({.title = "one"}, 1.0f);
    // The second request has no delay but still waits behind the first: the order of the calls
    // decides, not the delays.
    popup.Trigger({.title = "two"}, 0.0f);
    EXPECT_FALSE(IsUnlockShown());
    RunSeconds(1.5);
    EXPECT_EQ(popup.title->Text(), "one");
    PressBack();
    EXPECT_EQ(popup.title->Text(), "two");

    // With three traps in the collection, closing the last popup brings up the album and its
    // banner, which go away by themselves within three seconds.
    Press("BTN_Equip");
    EXPECT_FALSE(IsUnlockShown());
    EXPECT_TRUE(IsShown("Album"));
    EXPECT_EQ(Banner(), "You unlocked a new trap!");
    RunSeconds(3);
    EXPECT_FALSE(IsShown("Album"));
}

}  // namespace
}  // namespace Tollan
