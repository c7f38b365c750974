/*
 * Runs the sample game as a whole: its states, screens, levels, saved record, coins, analytics and
 * input. Most tests start at the menu of the first level, move the game on by scripted taps or by
 * direct calls, let frames or seconds pass, and then read the scene or the record. Singletons and
 * the record are fetched afresh through accessors, since a relaunch or a new level replaces
 * objects. The last three tests start from the bare engine fixture, because they spawn a single
 * manager by themselves.
 */
#include "sample_game_test.h"

#include <fmt/format.h>

#include <limits>
#include <regex>

#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "engine/ui/label.h"
#include "frame/game_template/base_settings.h"
#include "frame/game_template/coins.h"
#include "frame/sample_game/coin_instantiator.h"
#include "frame/sample_game/input_manager.h"
#include "frame/sample_game/interface_manager.h"
#include "frame/sample_game/level_manager.h"
#include "frame/vibration/vibration_manager.h"
#include "mobile/ads/ad_manager.h"
#include "mobile/analytics/analytics_platform.h"
#include "mobile/analytics/zor_analytics.h"
#include "support/recording_native.h"

namespace Orvane::GameTemplate {
namespace {

using namespace Snippets;
using testing::ElementsAre;
using testing::HasSubstr;

// Stands in for an analytics service and writes down the level events as short lines such as "won
// 2"; the other overrides are empty because the interface demands them.
struct LevelReports : MobileToolkit::Analytics::AnalyticsPlatform {
    void LogLevelStarted(int level, const std::string&) override { Note("started", level); }
    void LogLevelSuccess(int level, std::optional<int>, const std::string&) override { Note("won", level); }
    void LogLevelFailed(int level, std::optional<int>, const std::string&) override { Note("lost", level); }
    void SetConsent(bool) override {}
    void LogEvent(const std::string&, const std::optional<MobileToolkit::Analytics::EventData>&,
                  std::optional<float>) override {}
    void GDPRForgetUser() override {}

    static void Note(const char* what, int level) { reports->push_back(fmt::format("{} {}", what, level)); }

    // Shared by the class, since the registry creates the instance and the test has no handle on
    // it.
    static inline ClassWide<std::vector<std::string>> reports;
};

std::vector<std::string> ShownScreens() {
    std::vector<std::string> shown;
    // This order fixes the order of the result, so expected lists have to follow it.
    for (const char* name : {"Menu", "InGame", "Win", "Lose", "Settings", "Level", "Coins"}) {
        if (InterfaceManager::Instance()->GetTransform().Find(name)->GetObject().ActiveSelf())
            shown.push_back(name);
    }
    return shown;
}

/// Wins the level under way, with the runner out of the way, and presses NEXT twice in a row.
void WinAndPressNextTwice() {
    GameManager& game = *GameManager::Instance();
    game.InGame();
    // A moving runner could reach the finish or pick up coins by itself; switched off, it leaves
    // the win to the direct call below.
    Scene::FindObject("Runner")->SetActive(false);
    game.Win();
    // Both requests come within one frame, before the first can have led to another state.
    InterfaceManager::Instance()->RequestAd();
    InterfaceManager::Instance()->RequestAd();
}

// Counts the coins in flight by the start of their name among the children of the coin canvas.
int FlyingCoins() {
    const auto& siblings = InterfaceManager::Instance()->m_CNV_COINS->GetTransform().Children();
    return std::ranges::count_if(
        siblings, [](Transform* coin) { return coin->GetObject().name.starts_with("Flying"); });
}

TEST_F(SampleGameTest, AWonLevelAndTheSettingsAreFoundAgainAfterARelaunch) {
    Play(R"(tap BTN_Settings
            wait 0.5
            tap BTN_Sound
            tap BTN_CloseSettings
            wait 0.6
            tap 270 400
            until StateManager.currentState WIN
            wait 1)");
    const int coins = Record().coins;
    // More than the reward for winning, so coins picked up on the way are in the record too.
    EXPECT_GT(coins, Game().coinPerWin);

    // The balance was copied into a local before this, because the record afterwards is a newly
    // loaded one.
    Relaunch();
    App().LoadScene("samples/runner");
    RunSeconds(0.3);
    EXPECT_TRUE(Scene::FindObject("Island"));
    EXPECT_EQ(Get<Label>("Balance")->Text(), std::to_string(coins));
    // The record counts levels from zero and the label from one, so one win shows as "LEVEL 2".
    Play(R"(expect Number:Label.text "LEVEL 2"
            expect AudioManager.m_AudioActive false)");
}

TEST_F(SampleGameTest, PauseAndResumeBothStoreTheRecord) {
    for (const bool paused : {true, false}) {
        // Saving has to replace this with the product's version. The skin colour differs between
        // the passes, so a leftover from the first save cannot satisfy the second.
        Record().version = "old";
        Record().selectedSkinColor = paused ? 1 : 2;
        App().SetPaused(paused);
        // Strips the XML declaration, closing tags, namespaces and white space, so
        // "<coins>0</coins>" becomes "<coins>0" and the whole record fits on a line.
        EXPECT_EQ(std::regex_replace(*Preferences::Get("SAVE"),
                                     std::regex(R"(<\?.*\?>|</\w+>| xmlns[^>]*|\s)"), ""),
                  fmt::format("<Data><version>{}<coins>0<firstConnection>false<vibrations>true<sounds>true"
                              "<level>0<selectedSkinColor>{}",
                              Product::Version(), Record().selectedSkinColor));
    }
}

TEST_F(SampleGameTest, EachStateShowsItsScreens) {
    // The states run in this order within one scene. SETTINGS leaves the menu visible beneath it,
    // and SKIN, which follows INGAME, shows the same screens.
    const std::pair<State, std::vector<std::string>> cases[] = {
        {State::SETTINGS, {"Menu", "Settings", "Level", "Coins"}},
        {State::MENU, {"Menu", "Level", "Coins"}},
        {State::INGAME, {"InGame", "Level", "Coins"}},
        {State::SKIN, {"InGame", "Level", "Coins"}},
        {State::WIN, {"Win", "Coins"}},
        {State::LOSE, {"Lose"}}};
    for (const auto& [state, screens] : cases) {
        StateManager::Instance()->ChangeState(state);
        // Gives the screens time to finish switching; checked at once, the old one could still be
        // active.
        RunSeconds(0.6);
        EXPECT_EQ(ShownScreens(), screens) << EnumName(state);
    }
}

TEST_F(SampleGameTest, TheMenuRebuildsTheLevelExceptAfterTheSettings) {
    // A reference that turns false when the level is destroyed, so it tells a kept level from a
    // rebuilt one.
    const Ref<Transform> level = Get<Transform>("Viaduct");
    Game().InSettings();
    Game().InMenu();
    RunFrames(3);
    EXPECT_TRUE(level);

    // Two rebuilds are asked for without a frame in between, and still a single level may remain.
    Game().InMenu();
    GoToLevel(4);
    ASSERT_EQ(Get<Transform>("CurrentLevel")->ChildCount(), 1);
    EXPECT_TRUE(Scene::FindObject("Island"));

    // With no levels left, a valid and a negative number both end at level 0 with one error.
    Library::Instance()->m_Levels.clear();
    for (const int number : {1, -5}) {
        GoToLevel(number);
        EXPECT_EQ(Record().level, 0);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no levels to load in LIBRARY")));
    }
}

TEST_F(SampleGameTest, TheChosenGestureStartsTheGame) {
    for (const auto& [gesture, starts] :
         {std::pair{GestureToStart::RELEASE, true}, {GestureToStart::MOVE, false}}) {
        InterfaceManager::Instance()->GetObject().Destroy();
        // Lets the destruction take effect before the replacement with another gesture is spawned.
        RunFrames();
        Spawn(fmt::format(R"({{ "template": "samples/runner/interface",
            "components": [{{ "type": "Snippets.InterfaceManager", "gestureToStart": "{}" }}] }})",
                          EnumName(gesture)));
        // Back to the menu, which the first pass has left by starting the game.
        GoToLevel(1);
        Input::QueueTouch(0, TouchPhase::Began, {270, 400});
        RunFrames(3);
        // Holding the finger down must not start the game with either gesture.
        EXPECT_EQ(Game().GetState(), State::MENU);
        Input::QueueTouch(0, TouchPhase::Ended, {270, 400});
        RunFrames(2);
        EXPECT_EQ(Game().GetState() == State::INGAME, starts);
    }
    // Relies on MOVE being the last case: the interface that ignored the release now starts on a
    // drag.
    Play("drag 200 400 300 400 0.1\nexpect StateManager.currentState INGAME");
}

TEST_F(SampleGameTest, LevelsAreReportedAndAnInterstitialComesOnlyAfterTheFirstFew) {
    // Has to come before the toolkit is spawned, so that the toolkit finds the platform when it
    // starts.
    Registry::Add<LevelReports>(Module::Toolkit);
    Spawn(R"({ "name": "Toolkit", "components": [{ "type": "MobileToolkit" }] })");
    RunSeconds(3);
    MobileToolkit::Ads::AdManager::Instance()->SetMaxTriesBetweenInterstitials(0);
    int menus = 0;
    // Sets the record to level 1, the number the first report carries. The listener below is added
    // afterwards so that this menu is not counted.
    GoToLevel(2);
    StateManager::Instance()->UpdateStateChange.Add(&owner,
                                                    [&](State state) { menus += state == State::MENU; });

    for (const bool withAd : {false, true}) {
        WinAndPressNextTwice();
        RunSeconds(8);
        // The first win goes straight to the menu; after the second the ad holds the game in WIN
        // until it is closed.
        EXPECT_EQ(Game().GetState(), withAd ? State::WIN : State::MENU);
    }
    Play("tap CloseButton\nuntil StateManager.currentState MENU 2");
    // One menu per win, although NEXT was pressed twice each time.
    EXPECT_EQ(menus, 2);
    Game().Lose();
    EXPECT_THAT(LevelReports::reports.Get(),
                ElementsAre("started 1", "won 1", "started 2", "won 2", "lost 3"));
}

TEST_F(SampleGameTest, NextVibratesOnceAndGoesOnWithoutAVibrationService) {
    const auto device = Spawn<MobileToolkit::Native::RecordingNative>();
    for (const bool hasService : {true, false}) {
        if (!hasService) {
            // Takes the service away for the second pass; the frame after it completes the
            // removal.
            Scene::FindComponent<Vibration::VibrationManager>()->Destroy();
            RunFrames();
        }
        WinAndPressNextTwice();
        RunSeconds(1.5);
        EXPECT_EQ(Game().GetState(), State::MENU) << hasService;
        // The counter runs on across both passes: the first brings it to 1 and the second, without
        // a service, adds nothing.
        EXPECT_EQ(device->vibrations, 1);
    }
}

TEST_F(SampleGameTest, ThePurseAnnouncesEveryChangeAndStopsAtItsLimit) {
    std::vector<int> announced;
    Coins::onChanged->Add(&owner, [&](int amount) { announced.push_back(amount); });
    Coins::Gain(20);
    EXPECT_TRUE(Coins::Enough(20));
    // Spending does not check the balance, so 20 - 30 leaves a debt of 10; callers have to ask
    // Enough() first.
    Coins::Spend(30);
    EXPECT_EQ(Record().coins, -10);
    Coins::SetCoins(500);
    // Gains and spendings are announced as signed differences, but SetCoins announces the new
    // amount: 500, although the balance rises by 510.
    EXPECT_THAT(announced, ElementsAre(20, -30, 500));
    // Added to 500 this would overflow an int, so the sum is held at the largest value.
    Coins::Gain(std::numeric_limits<int>::max());
    EXPECT_EQ(Record().coins, std::numeric_limits<int>::max());
}

TEST_F(SampleGameTest, TheCounterClimbsCoinByCoinAndDropsAtOnce) {
    const Label& counter = *Get<Label>("Balance");
    RunSeconds(0.1);
    Coins::Gain(30);
    RunSeconds(0.3);
    // About 40 coins a second: 12 after 0.3 s, and the full 30 after 0.75 s, within the 0.8 s that
    // have passed at the next check.
    EXPECT_NEAR(std::stoi(counter.Text()), 12, 2);
    RunSeconds(0.5);
    EXPECT_EQ(counter.Text(), "30");
    Coins::Spend(25);
    RunSeconds(0.15);
    // A drop is not counted down: 30 - 25 shows almost at once.
    EXPECT_EQ(counter.Text(), "5");
}

TEST_F(SampleGameTest, ABurstShowsOneCoinInTenUpToItsLimit) {
    const auto burst = Scene::FindComponent<UIWidget::CoinInstantiator>();
    // Without the flag one coin in ten is shown: 5 / 10 gives none, and 2000 / 10 = 200 is cut to
    // 100. With the flag 5 coins show as 5.
    for (const auto& [every, coins, shown] :
         {std::tuple{false, 5, 0}, {false, 100, 10}, {false, 2000, 100}, {true, 5, 5}}) {
        burst->m_DisplayEveryObject = every;
        burst->InstantiateObject(coins, nullptr);
        EXPECT_EQ(FlyingCoins(), shown);
        // Long enough for the burst to end, so no coins carry over into the next case.
        RunSeconds(3.1);
        EXPECT_EQ(FlyingCoins(), 0);
    }
}

TEST_F(SampleGameTest, TheGameTypeReachesTheInterface) {
    // Goes through the interface held by the game type, not through a change of state.
    Game().GetGameType().m_InterfaceManager->Load(State::INGAME);
    RunFrames(2);
    EXPECT_THAT(ShownScreens(), ElementsAre("InGame", "Level", "Coins"));
}

TEST_F(EngineTest, AGameTypeCanListTheScreenOfEachState) {
    // Spawned inactive, so the listed data can be read without setting the game going.
    const auto game =
        Spawn(R"({ "name": "Game", "active": false, "components": [{ "type": "Snippets.GameManager",
        "gameType": { "availableState": [{ "state": "SETTINGS", "template": "samples/runner/settings" }] } }] })");
    const StateTemplate& listed = *game->GetComponent<GameManager>()->gameType->availableState.at(0);
    EXPECT_EQ(listed.state, State::SETTINGS);
    // Inactive objects are included, since the screen may be switched off in its template.
    EXPECT_TRUE(listed.template_->GetComponentInChildren<Settings::BaseSettings>(Inactive::Include));
}

TEST_F(EngineTest, WithoutAGameTypeTheSampleGameStillLoadsItsRecord) {
    const auto game = Spawn<GameManager>();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No gameType is defined in GameManager ! ")));
    EXPECT_TRUE(game->data);
    // The record is there, but starting a game needs the game type and throws without it.
    EXPECT_ANY_THROW(game->InGame());
}

TEST_F(EngineTest, TheSampleInputManagerPumpsTheHub) {
    // The hub has to be pumped by a component; this one passes the tap on to the registered
    // controls.
    Spawn<InputManager>();
    Controls::SimpleGameControls controls;
    Controls::ControlManager::Instance().AddControllable(controls);
    int presses = 0;
    Controls::SimpleGameControls::OnPress->Add(&owner, [&] { ++presses; });
    Play("tap 100 100");
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace Orvane::GameTemplate
