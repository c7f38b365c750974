/*
 * Arranges the screens for each state of the game. Load picks a layout, which switches some
 * canvases at once and others through delayed routines, so that the end of a round stays visible
 * for a moment. Delayed changes are not cancelled here when another layout follows, so each one
 * still takes effect when its time comes.
 */
#include "game/screens/interface_manager.h"

#include <fmt/format.h>

#include "frame/level_bar/level_progression_manager.h"
#include "game/course/level.h"
#include "game/flow/game_manager.h"
#include "game/save/save.h"
#include "game/screens/coin_instantiator.h"
#include "game/screens/popups/continue_timer.h"
#include "game/screens/widgets/button_event_trigger.h"
#include "game/skins/customization.h"
#include "game/traps/traps.h"

namespace Tollan {
namespace {

constexpr float SETTINGS_EXIT_SECONDS = 0.5f;
constexpr float VERDICT_DELAY = 1.0f;  // The player sees how the round ended before a screen covers it.
constexpr float COIN_BURST_DELAY = 2.0f;
constexpr float CONTINUE_OFFER_SECONDS = 5.0f;

void SetAllActive(std::initializer_list<Ref<SceneObject>> objects, bool active) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

}  // namespace

void InterfaceManager::Load(State state) {
    switch (state) {
        case State::MENU:
            return LayOutMenu();
        case State::INGAME:
            return LayOutPlay();
        case State::SETTINGS:
            return CNV_SETTINGS->SetActive(true);
        case State::LOOSE:
            return LayOutLoss();
        case State::WIN:
            return LayOutWin();
        case State::MYSTERYBOX:
            SetAllActive({CNV_WIN, CNV_LEVEL}, false);
            return CNV_MYSTERYBOX->SetActive(true);
        case State::SKINS:
            customization->Show();
            return CNV_ProgressingBar->SetActive(false);
        case State::UPGRADE:
            return;
    }
}

// The state argument is ignored: the layout chosen is that of the game manager's state once the
// delay is over.
void InterfaceManager::Open(State /*state*/, float delay) {
    StartRoutine(WaitAndLoad(delay));
}

void InterfaceManager::SetActiveAfter(const Ref<SceneObject>& obj, bool active, float time) {
    StartRoutine(WaitBeforeSetActive(obj, active, time));
}

void InterfaceManager::LayOutMenu() {
    gaugeOwed = false;
    CallLater("InitializeLevelProgressionManager", 0.01f);
    // The bar is due at 0.009 seconds and its manager's initialisation at 0.01, so the bar is
    // active first.
    SetActiveAfter(CNV_ProgressingBar, true, 0.009f);
    SetAllActive({CNV_LOOSE, CNV_LEVEL, CNV_WIN, CNV_INGAME, CNV_MYSTERYBOX, CNV_RunnerProgressingBar},
                 false);
    // The settings stay active for half a second while the menu is already up.
    SetActiveAfter(CNV_SETTINGS, false, SETTINGS_EXIT_SECONDS);
    CNV_MENU->SetActive(true);
    ShowBalance();
}

void InterfaceManager::LayOutPlay() {
    SetAllActive({CNV_INGAME, CNV_RunnerProgressingBar}, true);
    SetAllActive({CNV_COINS, CNV_ProgressingBar, CNV_MENU, CNV_LEVEL, CNV_LOOSE, CNV_WIN}, false);

    ButtonEventTrigger& trapButton = *BTN_ActivateTraps->GetComponent<ButtonEventTrigger>();
    // Entering play again would otherwise add a second handler, and one release would set off the
    // traps twice.
    trapButton.Clear();
    trapButton.up.Add(this, [] { Traps::instance->ActivateButtonDown(); });
}

void InterfaceManager::LayOutLoss() {
    continueOffer = StartRoutine(WaitAndShowNoThanks());
    // An earlier offer hid this button when it ran out.
    BTN_RewardTrap->SetActive(true);
    SetActiveAfter(CNV_LOOSE, true, VERDICT_DELAY);
    CNV_ProgressingBar->SetActive(false);
    SetActiveAfter(CNV_MENU, false, VERDICT_DELAY);
    SetActiveAfter(CNV_INGAME, false, VERDICT_DELAY);
    SetActiveAfter(CNV_LEVEL, false, 0.0f);
}

void InterfaceManager::LayOutWin() {
    // The win screen is switched on a second later, so on a fresh win it is still inactive at this
    // test.
    if (!CNV_WIN->ActiveSelf()) gaugeOwed = true;  // Not when the win screen comes back from the settings.
    TXT_Reward->SetText(fmt::format("+ {}", Level::instance->coins));
    SetActiveAfter(CNV_WIN, true, VERDICT_DELAY);
    SetActiveAfter(CNV_LEVEL, true, 0.0f);
    SetActiveAfter(CNV_COINS, true, 0.0f);
    SetActiveAfter(CNV_INGAME, false, VERDICT_DELAY);
    SetAllActive({CNV_RunnerProgressingBar, CNV_ProgressingBar}, false);
    SetActiveAfter(BTN_GetRewardMultiplicator, true, VERDICT_DELAY);
    // The burst comes at two seconds, one second after the win screen from which the coins start.
    StartRoutine(InstantiateCoins(COIN_BURST_DELAY, Level::instance->coins));
}

void InterfaceManager::InitializeLevelProgressionManager() {
    Orvane::LevelProgression::LevelProgressionManager::instance->Initialize(Save::data->level);
}

// The reference is taken by value, because the routine outlives the call that started it.
Routine InterfaceManager::WaitBeforeSetActive(Ref<SceneObject> obj, bool active, float time) {
    co_await Seconds(time);
    obj->SetActive(active);
}

Routine InterfaceManager::InstantiateCoins(float waitingTime, int coinsEarned) {
    co_await Seconds(waitingTime);
    CoinInstantiator::instance->InstantiateCoins(coinsEarned, TXT_Reward->GetObject());
}

Routine InterfaceManager::WaitAndLoad(float time) {
    co_await Seconds(time);
    // Read after the wait, so a state change in the meantime is respected.
    Load(GameManager::instance->state);
}

Routine InterfaceManager::WaitAndShowNoThanks() {
    // Waits for the loss screen, which appears after the same delay. The timer then starts at one
    // second, and the button goes at six.
    co_await Seconds(VERDICT_DELAY);
    rewarded->Initialize(CONTINUE_OFFER_SECONDS);
    co_await Seconds(CONTINUE_OFFER_SECONDS);
    BTN_RewardTrap->SetActive(false);
}

}  // namespace Tollan
