/*
 * Plays whole rounds to check how the game manager moves between menu, play, win and loss, and
 * what each step stores, pays or rebuilds. Most tests reach a result through the WinRound and
 * LoseRound shortcuts or by hurting runners directly, then send the requests that the screens
 * would send. What must survive the application is read back from the stored record, and the rest
 * from the live objects.
 */
#include <set>

#include "../game_test.h"

#include "game/course/segment.h"
#include "game/flow/score.h"
#include "game/traps/trap.h"

namespace Tollan {
namespace {

using testing::ElementsAre;
using testing::IsSubsetOf;
using testing::UnorderedElementsAreArray;

using GameManagerTest = GameTest;

// Gives the traps of a level as a set, so a trap used in several segments counts once, as it does
// in a collection.
std::set<int> TrapsOfLevel(std::size_t index) {
    const std::vector<int>& layout = GameManager::gameData->levels.at(index).layout;
    return {layout.begin(), layout.end()};
}

TEST_F(GameManagerTest, AWinRaisesItsEventsInOrderAndStoresTheNextLevelWithItsTraps) {
    OpenGame({.level = 1, .collection = {0, 1}});
    std::vector<std::string> heard;
    Game().onPlayPressed.Add(&owner, [&] { heard.push_back("play"); });
    Game().onStateChange.Add(&owner, [&](State state) { heard.push_back(EnumName(state)); });
    // Reads the stored record at the moment of the event. Hearing "completed 2" proves that the
    // next level was written before listeners were told.
    Course().completed.Add(&owner, [&] { heard.push_back("completed " + std::to_string(Stored().level)); });
    Course().ended.Add(&owner, [&] { heard.push_back("ended"); });
    Game().onPartyEnd.Add(&owner, [&] { heard.push_back("party end"); });

    WinRound();
    EXPECT_THAT(heard, ElementsAre("play", "INGAME", "WIN", "completed 2", "ended", "party end"));
    EXPECT_EQ(Stored().version, Product::Version());
    EXPECT_THAT(TrapsOfLevel(2), IsSubsetOf(Stored().collection));
    EXPECT_FALSE(Screens().GetTrapButton()->ActiveSelf());
}

TEST_F(GameManagerTest, ALossIsTakenOnceAndLaterKillsChangeNothing) {
    OpenCourse(HARMLESS, 1, 4);
    int losses = 0;
    Course().lost.Add(&owner, [&] { ++losses; });
    Game().Play();
    RunUntil([] { return Game().state == State::LOOSE; });
    // A second runner gets through after the round is already lost. Neither this nor the kills
    // below may raise the loss again, build a combo or advance the level.
    Game().RunnerPassed(*Crowd().runners.back());
    RunSeconds(2);
    Crowd().Genocide();

    EXPECT_EQ(losses, 1);
    EXPECT_EQ(Game().state, State::LOOSE);
    EXPECT_EQ(Score::instance->combo, 0);
    EXPECT_EQ(Save::data->level, 1);
}

TEST_F(GameManagerTest, AContinueAddsASegmentThatARestartKeeps) {
    OpenCourse(HARMLESS, 1, 4);
    // The trap of the segment that a continue adds is drawn from the collection, so one entry
    // leaves no choice.
    Save::data->collection = {0};
    Game().Play();
    // One of the four dies before the loss, so three must be there after the continue.
    Crowd().runners.front()->Damage();
    RunUntil([] { return Game().state == State::LOOSE; });

    // False means that the continue was not granted, and the loss stands.
    Game().RequestContinue(false);
    EXPECT_EQ(Game().state, State::LOOSE);
    Game().RequestContinue(true);
    EXPECT_EQ(Game().state, State::INGAME);
    EXPECT_EQ(Crowd().runners.size(), 3u);
    // The course had one segment, so index 1 is the trap of the added one. The end piece of the
    // first is hidden because the track now goes on behind it.
    EXPECT_EQ(Traps::instance->index, 1);
    EXPECT_FALSE(Course().segments.at(0)->end->ActiveSelf());

    RunUntil([] { return Game().state == State::LOOSE; });
    // Someone must have run on this far, or the second loss would say nothing about the longer
    // track.
    const auto isFarOn = [](const auto& runner) { return runner->GetTransform().Position().z > 15.0f; };
    EXPECT_TRUE(std::ranges::any_of(Crowd().runners, isFarOn));

    Game().RequestRestart();
    EXPECT_EQ(Game().state, State::MENU);
    // The restart brings back all four runners but keeps the added segment.
    EXPECT_EQ(Course().segments.size(), 2u);
    EXPECT_EQ(Crowd().runners.size(), 4u);
}

TEST_F(GameManagerTest, AContinueWithNobodyLeftWinsTheLevel) {
    OpenCourse(HARMLESS, 1, 4);
    LoseRound();
    RunSeconds(1.5);
    Crowd().Genocide();
    Game().RequestContinue(true);

    EXPECT_EQ(Game().state, State::WIN);
    EXPECT_FALSE(Screens().CNV_LOOSE->ActiveSelf());
    EXPECT_EQ(Stored().level, 2);
    // Four runners at 5 coins each make 20, so kills made after the loss are paid too once the
    // continue turns it into a win.
    EXPECT_EQ(Stored().coins, 20);
}

TEST_F(GameManagerTest, AContinueWithAnEmptyCollectionDrawsAnAvailableTrap) {
    OpenCourse(HARMLESS, 1, 2);
    // Leaves only the last entry available, which is the harmless trap that OpenCourse appended,
    // so the draw has one possible result.
    for (TrapData& trap : Library::instance->traps)
        trap.available = &trap == &Library::instance->traps.back();
    Save::data->collection.clear();
    LoseRound();
    Game().Continue();

    ASSERT_EQ(Traps::instance->list.size(), 2u);
    // Compares the exact type, so a trap of a derived class would fail here.
    EXPECT_EQ(typeid(*Traps::instance->GetTrap()), typeid(Trap));
}

TEST_F(GameManagerTest, NextPressedTwiceCountsOnce) {
    OpenGame({.level = 1});
    WinRound();
    Game().RequestNext();
    RunSeconds(0.1);
    // The first request is still waiting at this point, as the state shows. Neither the second
    // request nor the direct call may advance again, so level 1 leads to 2 and not to 3.
    Game().RequestNext();
    Game().Next();
    EXPECT_EQ(Game().state, State::WIN);

    RunSeconds(0.5);
    EXPECT_EQ(Game().state, State::MENU);
    EXPECT_EQ(Course().index, 2);
    EXPECT_EQ(Crowd().count, GameManager::gameData->levels[2].runnerCount);
}

TEST_F(GameManagerTest, TheTutorialFreezesTheCrowdUntilTheTrapIsFired) {
    OpenGame();
    Game().Play();
    RunSeconds(2.1);
    EXPECT_FALSE(Crowd().runners[0]->movement->froze);
    // The tutorial steps in between 2.1 and 2.4 seconds after the start, and from then on the
    // runner must stay where it is.
    RunSeconds(0.3);
    const Ref<RunnerBehaviour> runner = Crowd().runners[0];
    const float z = runner->GetTransform().Position().z;
    RunSeconds(1);
    EXPECT_NEAR(runner->GetTransform().Position().z, z, 0.01f);
    EXPECT_TRUE(Screens().handHolder->ActiveSelf());

    Play("tap BTN_ActivateTraps");
    EXPECT_FALSE(runner->movement->froze);
    EXPECT_FALSE(Screens().handHolder->ActiveSelf());
    RunSeconds(1);
    // Somebody has fallen, so the tap fired the trap as well as ending the freeze.
    EXPECT_FALSE(Crowd().fallens.empty());
}

TEST_F(GameManagerTest, FiringBeforeTheTutorialCancelsIt) {
    OpenGame();
    Game().Play();
    Traps::instance->ActivateButtonDown();
    // Three seconds is past the moment when the hand would have appeared. The round then runs on
    // to its loss, which a frozen crowd could not reach.
    RunSeconds(3);
    EXPECT_FALSE(Screens().handHolder->ActiveSelf());
    RunUntil([] { return Game().state == State::LOOSE; });
}

TEST_F(GameManagerTest, SettingsOpenedTwiceCanStillBeLeft) {
    OpenGame();
    Game().Settings();
    // The second call must not remember the settings as the state to return to, or the player
    // could not get out.
    Game().Settings();
    Game().ReturnPreviousState();
    EXPECT_EQ(Game().state, State::MENU);
}

TEST_F(GameManagerTest, TheCollectionIsSeededFromTheNextLevelOrElseTheLast) {
    OpenGame();
    EXPECT_THAT(Save::data->collection, UnorderedElementsAreArray(TrapsOfLevel(1)));

    const auto last = static_cast<int>(GameManager::gameData->levels.size()) - 1;
    // The last level has no next one, and an index far past the end must not be looked up either.
    // Both fall back to the last level's traps.
    for (const int level : {last, last + 20}) {
        Relaunch();
        OpenGame({.level = level});
        EXPECT_THAT(Save::data->collection, UnorderedElementsAreArray(TrapsOfLevel(last)));
    }
}

TEST_F(GameManagerTest, DeletingTheSaveStartsAfreshAndCountsEachKillOnce) {
    OpenGame({.level = 3, .coins = 70, .kills = 9});
    Game().DeleteGameSave();
    Game().Initialize();
    EXPECT_EQ(Course().index, 0);
    EXPECT_EQ(Stored().coins, 0);
    EXPECT_THAT(Stored().skins, ElementsAre(0));

    Crowd().runners[0]->Damage();
    // Setting the game up again must not add a second listener, which would make this one kill
    // count as 2.
    EXPECT_EQ(Save::data->kills, 1);
}

TEST_F(GameManagerTest, KillsCloseTogetherMakeOneCombo) {
    OpenCourse(HARMLESS, 1, 5);
    std::vector<int> combos;
    Score::instance->onComboDone.Add(&owner, [&](int combo) { combos.push_back(combo); });
    PlayWithStandingCrowd();
    // Kills 0.05 seconds apart join one combo and a pause of 0.3 closes it, so five kills give a
    // combo of 3 and then one of 2.
    for (const double pause : {0.05, 0.05, 0.3, 0.05, 0.3}) {
        Crowd().runners[0]->Damage();
        RunSeconds(pause);
    }
    EXPECT_THAT(combos, ElementsAre(3, 2));
}

TEST_F(GameManagerTest, TheSpaceKeyFiresInDebugModeOnly) {
    OpenCourse(HARMLESS, 1, 1);
    int firings = 0;
    Traps::instance->onTrapUsed.Add(&owner, [&] { ++firings; });
    PlayWithStandingCrowd();
    Play("key Space");
    EXPECT_EQ(firings, 0);
    Game().debug = true;
    Play("key Space");
    EXPECT_EQ(firings, 1);
}

TEST_F(GameManagerTest, TheSameSeedAndScriptGiveTheSameRun) {
    const auto run = [&](std::uint64_t seed) {
        // The seed is set before the relaunch so that the new run starts from it.
        options.seed = seed;
        Relaunch();
        OpenGame({.level = 5});
        std::string outcome = Play("bot timed 1\nget GameManager.save\nget Pack.timer");
        // The frame count is part of the result, so runs that differ only in length are told
        // apart.
        return outcome + std::to_string(Time::FrameCount());
    };
    const std::string first = run(7);
    EXPECT_EQ(run(7), first);
    // Another seed has to change the result, otherwise the equality above would prove nothing
    // about the seed.
    EXPECT_NE(run(8), first);
}

}  // namespace
}  // namespace Tollan
