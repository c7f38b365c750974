/*
 * Plays the game's screens as a player would and reads the scene back: which canvases are up, what
 * labels say, which buttons show and how many coins fly. A test opens a game from a save record or
 * a small course, moves it on with presses, scripted gestures and simulated time, then looks
 * objects up by name. Waits add up within a test, so a changed delay shifts the checks that follow
 * it. Where the subject is what was saved, the game is killed and reopened before the record is
 * read.
 */
#include "../screen_test.h"
#include "engine/device/device.h"
#include "game/save/coins.h"
#include "game/screens/coin_instantiator.h"
#include "game/screens/hud/kills_bar.h"

namespace Tollan {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class InterfaceTest : public ScreenTest {
protected:
    // Returns canvas names without their four-character CNV_ prefix. The exact lists expected
    // below hold only while hidden canvases stay out of the search result.
    static std::vector<std::string> ShownCanvases() {
        std::vector<std::string> names;
        for (const Ref<RectTransform>& rect : Scene::FindComponents<RectTransform>()) {
            const std::string& name = rect->GetObject().name;
            if (name.starts_with("CNV_")) names.push_back(name.substr(4));
        }
        return names;
    }

    // Two children of the wallet are permanent and the rest are coins in flight. Giving the wallet
    // another fixed child means changing the 2.
    static int FlyingCoins() { return Scene::FindObject("Wallet")->GetTransform().ChildCount() - 2; }
};

TEST_F(InterfaceTest, EachStateShowsItsOwnCanvases) {
    OpenCourse(HARMLESS, 2, 3);
    EXPECT_THAT(ShownCanvases(), UnorderedElementsAre("MENU", "ProgressingBar"));
    LoseRound();
    // The round is lost but the in-game canvas stays for a while: it is still up at 0.9 s and has
    // given way to the loss canvas by 1.5 s.
    RunSeconds(0.9);
    EXPECT_THAT(ShownCanvases(), UnorderedElementsAre("INGAME", "RunnerProgressingBar"));
    EXPECT_FALSE(IsShown("BTN_Settings"));
    RunSeconds(0.6);
    EXPECT_THAT(ShownCanvases(), UnorderedElementsAre("LOOSE", "RunnerProgressingBar"));

    Press("BTN_Restart");
    // A win adds 20 to this percentage (40 becomes 60 in the gauge test below), so 95 is enough to
    // fill the box and bring up its canvas after the win.
    Save::data->m_MysteryBoxPercentage = 95;
    WinRound();
    RunSeconds(1.6);
    EXPECT_THAT(ShownCanvases(), UnorderedElementsAre("WIN", "LEVEL", "COINS"));
    Press("BTN_Next");
    EXPECT_THAT(ShownCanvases(), UnorderedElementsAre("MYSTERYBOX", "COINS"));
    RunSeconds(0.3);
    Press("BTN_Next");
    EXPECT_THAT(ShownCanvases(), UnorderedElementsAre("MENU", "ProgressingBar", "COINS"));
    EXPECT_EQ(Course().index, 2);
}

TEST_F(InterfaceTest, TheMenuShowsTheTrueBalanceAtFirstAndAfterALoss) {
    OpenGame({.level = 1, .coins = 1234});
    EXPECT_EQ(TextOf("MenuWallet"), "1234");
    LoseRound();
    // The balance changes while the loss is still on its way, so the menu must read it afresh when
    // it returns: 1234 - 34 = 1200.
    Coins::Spend(34);
    RunSeconds(1.5);
    Press("BTN_Restart");
    EXPECT_EQ(TextOf("MenuWallet"), "1200");
}

TEST_F(InterfaceTest, TheTrapButtonFiresOnceWhenTheFingerLiftsOverIt) {
    OpenCourse(HARMLESS, 2, 3);
    PlayWithStandingCrowd();
    Screens().Load(State::INGAME);
    int firings = 0;
    Traps::instance->onTrapUsed.Add(&owner, [&] { ++firings; });
    RunSeconds(0.5);

    // The drag gives a start point, an end point and a duration. This one begins on the button but
    // lifts far above it at y 700, so nothing fires; the next moves 20 units sideways and lifts at
    // y 145, still on the button.
    Play("drag 270 145 270 700 0.1");
    EXPECT_EQ(firings, 0);
    Play("drag 260 145 280 145 0.1");
    EXPECT_EQ(firings, 1);
    EXPECT_FALSE(IsShown("BTN_ActivateTraps"));
}

TEST_F(InterfaceTest, TheContinueIsOfferedForFiveCountedSeconds) {
    OpenCourse(HARMLESS, 1, 3);
    LoseRound();
    RunSeconds(1.5);
    // Each pass reads the label and then lets one second go by, so the five passes use up the
    // whole offer and the restart button has to be there right after them.
    for (const char* seconds : {"5", "4", "3", "2", "1"}) {
        ASSERT_TRUE(IsShown("BTN_RewardTrap"));
        EXPECT_EQ(TextOf("Countdown"), seconds);
        RunSeconds(1);
    }
    EXPECT_FALSE(IsShown("BTN_RewardTrap"));
    EXPECT_TRUE(IsShown("BTN_Restart"));
}

TEST_F(InterfaceTest, AWinCountsTheGaugeUpAndItsTripleRewardIsStoredAtOnce) {
    OpenCourse(HARMLESS, 1, 8);
    Save::data->m_MysteryBoxPercentage = 40;
    WinRound();
    RunSeconds(1.5);
    // The gauge runs from 40% to 60% and is caught on its way, so a small range is accepted
    // instead of one frame's exact value.
    EXPECT_THAT(TextOf("Gauge"), testing::AnyOf("47%", "48%", "49%", "50%"));
    RunSeconds(3);
    EXPECT_EQ(TextOf("Gauge"), "60%");
    EXPECT_EQ(TextOf("Reward"), "+ 40");

    // Tripling turns 40 into 120. The number fills three places, which is why the label had a
    // space in "+ 40" and has none now.
    Screens().GetRewardMultiplicator();
    EXPECT_EQ(TextOf("Reward"), "+120");
    EXPECT_FALSE(IsShown("BTN_GetRewardMultiplicator"));
    RunSeconds(0.6);
    // Eight coins fit the 80 that tripling adds to the first 40, at one coin for every ten.
    EXPECT_EQ(FlyingCoins(), 8);
    // A kill leaves no later moment for saving, so finding 120 afterwards shows that the reward
    // was stored when it was given.
    Reopen(Ending::Kill);
    EXPECT_EQ(Save::data->coins, 120);
}

TEST_F(InterfaceTest, ABurstShowsSmallAmountsSinglyAndCleansUp) {
    OpenGame();
    // The coins canvas is not among those the menu shows at first, so it is switched on by hand
    // before coins are counted.
    Screens().CNV_COINS->SetActive(true);
    // Up to 15, each unit gets a coin of its own; above that one coin stands for ten, rounded
    // down, so 16 gives 1 and 350 gives 35. Zero and negative amounts give none.
    for (const auto& [amount, coins] : {std::pair{-5, 0}, {0, 0}, {15, 15}, {16, 1}, {350, 35}}) {
        CoinInstantiator::instance->InstantiateCoins(amount, nullptr);
        EXPECT_EQ(FlyingCoins(), coins) << amount;
        RunSeconds(2);
        EXPECT_EQ(FlyingCoins(), 0) << amount;
    }
}

TEST_F(InterfaceTest, TheProgressBarFollowsTheCrowdThroughALossAndAContinue) {
    OpenCourse(HARMLESS, 3, 1);
    const Ref<KillsBar> bar = Scene::FindComponent<KillsBar>();
    Game().Play();
    RunFrames();
    EXPECT_EQ(bar->runnerCountText->Text(), "2");
    EXPECT_EQ(bar->m_TrapIndicatorContainer->ChildCount(), 3);
    RunUntil([] { return Course().currentSegment == 1; });
    // The bar has one part more than there are traps and points at the middle of the current part.
    // With three traps and segment index 1 that is (1 + 0.5) / 4 = 0.375.
    EXPECT_FLOAT_EQ(bar->SliderBar->GetValue(), 1.5f / 4);
    RunUntil([] { return Game().state == State::LOOSE; });
    EXPECT_FLOAT_EQ(bar->SliderBar->GetValue(), 1.0f);

    Game().RequestContinue(true);
    RunFrames();
    // Continuing appends a fourth segment, so the full bar drops back to (3 + 0.5) / 5 = 0.7.
    EXPECT_EQ(bar->m_TrapIndicatorContainer->ChildCount(), 4);
    EXPECT_FLOAT_EQ(bar->SliderBar->GetValue(), 3.5f / 5);
}

TEST_F(InterfaceTest, TheBackKeyClosesTheTopPanelAlone) {
    OpenGame();
    RunSeconds(0.5);
    for (const auto& [open, close] : {std::pair{"BTN_Skins", "BTN_CloseSkins"},
                                      {"BTN_Collection", "BTN_CloseCollection"},
                                      {"BTN_Settings", "BTN_CloseSettings"}}) {
        Press(open);
        EXPECT_TRUE(IsShown(close));
        PressBack();
        EXPECT_FALSE(IsShown(close)) << close;
        EXPECT_EQ(Game().state, State::MENU);
    }

    // The rating panel opens on top of the settings. One press of the back key may close only the
    // upper one, so the state has to remain SETTINGS.
    Press("BTN_Settings");
    Press("BTN_Rate");
    PressBack();
    EXPECT_FALSE(IsShown("BTN_CloseRating"));
    EXPECT_EQ(Game().state, State::SETTINGS);
}

TEST_F(InterfaceTest, TheRatingPopupOpensTheStorePage) {
    // Records the addresses it is asked to open, so the test can inspect them and no browser is
    // needed.
    struct Browser : Device {
        void OpenUrl(const std::string& url) override { visited.push_back(url); }
        std::vector<std::string> visited;
    };
    const auto browser = std::make_shared<Browser>();
    Device::current = browser;
    OpenGame();
    RunSeconds(0.5);
    for (const char* button : {"BTN_Settings", "BTN_Rate", "BTN_LaunchRate"}) Press(button);
    // The matcher list has one entry, so a second visit would fail as well. Just the start of the
    // address is compared, leaving the product's own id open.
    EXPECT_THAT(browser->visited, ElementsAre(testing::StartsWith("market://details?id=")));
    EXPECT_FALSE(IsShown("BTN_LaunchRate"));
}

TEST_F(InterfaceTest, ABannerDropsMessagesUntilItStartsToLeave) {
    OpenGame();
    BannerMessage& banner = *Screens().bannerMessage;
    int departures = 0;
    banner.onDisappear.Add(&owner, [&] { ++departures; });
    banner.Message("first", 1.0f);
    // Dropped, not queued: the first message is still within its one second.
    banner.Message("second", 1.0f);
    EXPECT_EQ(Banner(), "first");
    RunSeconds(1.1);
    // At 1.1 s the first message has used up its time and is leaving, so a new one is accepted
    // although the departure is not reported until later, by 1.4 s.
    banner.Message("third", 1.0f);
    EXPECT_EQ(departures, 0);
    RunSeconds(0.3);
    EXPECT_EQ(Banner(), "third");
    EXPECT_EQ(departures, 1);
}

TEST_F(InterfaceTest, ACombosShareOfTheCrowdChoosesItsPraise) {
    OpenGame();
    Play("call Celebration.UpdateCelebrationText 9 40");
    EXPECT_FALSE(IsShown("Cheer"));
    // Praise goes by the combo's share of the crowd: 10 of 40 is 25%, 20 is 50% and 30 is 75%,
    // while 9 of 40 falls short of the lowest step.
    for (const auto& [combo, word] : {std::pair{"10", "NICE!"}, {"20", "AWESOME!"}, {"30", "INCREDIBLE!"}}) {
        Play(std::string("call Celebration.UpdateCelebrationText ") + combo + " 40");
        // A bigger combo arriving while the praise is still up must not replace it. The wait at
        // the end of the pass lets the praise run out before the next one.
        Play("call Celebration.UpdateCelebrationText 40 40");
        EXPECT_EQ(TextOf("Kills"), std::string("+") + combo + "!");
        EXPECT_EQ(TextOf("Praise"), word);
        RunSeconds(1.1);
    }
    // 12 of 20 is 60%, between the steps at 50% and 75%, hence the middle word.
    Screens().Celebration(12, 20);
    EXPECT_EQ(TextOf("Praise"), "X 12 KILLS  \nAWESOME!");
}

TEST_F(InterfaceTest, PassingOverlaysComeAndGo) {
    OpenGame();
    const Ref<Image> filter = Screens().filterHolder->GetComponent<Image>();
    Screens().NotConnectedToaster();
    Screens().FadingUpText("Hello");
    EXPECT_EQ(Vector2(Scene::FindObject("FadingText")->GetTransform().Position()), Vector2(270, 480));
    Play("call Loading.Show\nwait 1");
    EXPECT_TRUE(IsShown("Offline") && IsShown("Spinner"));
    EXPECT_EQ(TextOf("FadingText"), "Hello");
    // After one second the fade has reached the library's filter colour; the small tolerance
    // allows for a fade that only approaches its end.
    EXPECT_NEAR(filter->color.a, Library::instance->filterColor.a, 0.01f);

    Play("call Loading.Hide\nwait 2");
    EXPECT_FALSE(IsShown("Offline") || IsShown("Spinner") || IsShown("FadingText"));
    EXPECT_NEAR(filter->color.a, 0.0f, 0.01f);

    const Ref<SceneObject> hint = Screens().Hint(Scene::FindObject("BTN_Skins")->GetTransform(), {40, 50, 0});
    // The offset passed in comes back as the local position, so it is measured from the hint's
    // parent and not from the corner of the screen.
    EXPECT_THAT(hint->GetTransform().LocalPosition(), IsNear(Vector3(40, 50, 0), 0.01f));
}

}  // namespace
}  // namespace Tollan
