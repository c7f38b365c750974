/*
 * Drives a round from the ready course to its win or loss, and on to the next level. Initialize
 * resets the components and enters the menu, and Play sends the runners. Then either RunnerPassed
 * ends the round as lost, or OnRunnerKilled finds the pack empty and calls Win. While lost is set,
 * further arrivals and kills are ignored here. Next only moves the index and starts the
 * transition; the course is rebuilt once the screen is covered.
 */
#include "game/flow/game_manager.h"

#include <algorithm>
#include <utility>

#include "audio/audio_manager.h"
#include "game/camera/camera_controller.h"
#include "game/catalogue/library.h"
#include "game/common/draw_one.h"
#include "game/course/level.h"
#include "game/course/segment.h"
#include "game/crowd/pack.h"
#include "game/crowd/runner_behaviour.h"
#include "game/feedback/audio_event.h"
#include "game/feedback/sound_manager.h"
#include "game/flow/ad_requests.h"
#include "game/flow/score.h"
#include "game/save/counting.h"
#include "game/save/save.h"
#include "game/screens/interface_manager.h"
#include "game/screens/popups/banner_message.h"
#include "game/screens/popups/confettis.h"
#include "game/traps/trap.h"
#include "game/traps/traps.h"
#include "mobile/analytics/zor_analytics.h"

namespace Tollan {
namespace {

using Orvane::MobileToolkit::Analytics::ZorAnalytics;

constexpr int SMALLEST_YELLING_CROWD = 4;
// Compared with the record's level: at 0, 1 or 2 a restart goes ahead without asking for an ad.
constexpr int FIRST_LEVEL_WITH_RESTART_ADS = 3;
constexpr float LOOT_DELAY = 2.5f;
constexpr float TUTORIAL_DELAY = 2.25f;
const Vector2 HAND_OFFSET{0.0f, 50.0f};

constexpr float WIN_DISTANCE = 20.0f;
constexpr float WIN_ORBIT = 0.1f;
constexpr float LOSS_DISTANCE = 15.0f;
constexpr float LOSS_ORBIT = 0.2f;

void StopTraps() {
    Traps::instance->Desactivate();
    Traps::instance->Deselect();
}

}  // namespace

void GameManager::Initialize() {
    // A restart can interrupt the tutorial, which may have frozen the pack and left its hand on
    // the screen.
    EndTutorial();
    Level::instance->Initialize();
    Score::instance->Initialize();
    Pack::instance->Initialize();
    Traps::instance->Refresh();
    InMenu();
    if (Level::instance->index <= 0) {
        CameraInCenter();
    } else {
        CameraCountdown();
    }
}

void GameManager::Play() {
    // Raised before the state changes, so listeners still see the state that Play was called from.
    onPlayPressed.Raise();
    lost = false;
    Pack::instance->sending = true;
    ChangeState(State::INGAME);

    const bool isTutorial = Level::instance->index == 0;
    // On the first level the traps start with false, and Tutorial activates them after its delay.
    Traps::instance->Initialize(!isTutorial);
    if (isTutorial) BeginTutorial();

    // The record's level can differ from the course's index, for instance after Previous, which
    // moves only the index.
    ZorAnalytics::LogLevelStarted(Save::data->level);
    if (Save::data->sounds && std::ssize(Pack::instance->runners) >= SMALLEST_YELLING_CROWD) {
        Orvane::Audio::AudioManager::Play(qrn::AudioEvent::Yell);
    }
}

void GameManager::RunnerPassed(RunnerBehaviour& runner) {
    // Only the first arrival counts; without this, each runner behind it would log and sound the
    // loss again.
    if (lost) return;
    onRunnerPassed.Raise(runner);
    Level::instance->Lose();
    lost = true;
    StopTraps();
    Level::instance->End();
    CameraController::instance->FocusOn(runner.GetTransform(), LOSS_DISTANCE, false);
    CameraController::instance->rotationSpeed = LOSS_ORBIT;
    ChangeState(State::LOOSE);
    ZorAnalytics::LogLevelFailed(Save::data->level);
    SoundManager::PlaySound(Sound::Defeat);
    onPartyEnd.Raise();
}

void GameManager::RewardContinue() {
    AdRequests::ShowVideo("rewarded_continue", this, &GameManager::RequestContinue);
}

void GameManager::RequestContinue(bool completed) {
    // Done before the outcome is looked at, so that a failed video drops its callback as well.
    AdRequests::Forget(this, &GameManager::RequestContinue);
    if (!completed) return InterfaceManager::instance->ReportVideoError();
    onRestarted.Raise();
    Continue();
}

void GameManager::Continue() {
    if (Pack::instance->runners.empty()) {
        // The last of them fell after the loss, so no kill is left to end the round.
        lost = false;
        // Passing through INGAME makes it the previous state of the win, in place of LOOSE.
        ChangeState(State::INGAME);
        return Win();
    }
    const std::vector<int>& owned = Save::data->collection;
    // DrawOne throws for an empty list, so a player without traps gets one from the library.
    Level::instance->Bonus(owned.empty() ? Library::instance->GetRandomAvailableTrapIndex() : DrawOne(owned));
    ChangeState(State::INGAME);
}

void GameManager::RequestNext() {
    if (transition.IsRunning()) return;
    AdRequests::ShowInterstitial(this, &GameManager::Next);
}

void GameManager::RequestRestart() {
    if (Save::data->level < FIRST_LEVEL_WITH_RESTART_ADS) return Restart();
    AdRequests::ShowInterstitial(this, &GameManager::Restart);
}

void GameManager::Next() {
    AdRequests::Forget(this, &GameManager::Next);
    // RequestNext has tested this already, but a transition can begin while the ad is showing; a
    // second pass would skip a level.
    if (transition.IsRunning()) return;
    Level::instance->index = AddCapped(Level::instance->index, 1);
    InterfaceManager::instance->PlayTransition();
    transition = StartRoutine(WaitEndTransition());
}

void GameManager::Restart() {
    AdRequests::Forget(this, &GameManager::Restart);
    Initialize();
}

void GameManager::Previous() {
    Level& level = *Level::instance;
    // Stops at the first level: 5 gives 4, while 1 and 0 both give 0.
    level.index = std::max(level.index, 1) - 1;
    level.Load(level.index);
    Initialize();
}

void GameManager::OnRunnerKilled() {
    if (lost) return;
    // The combo holds the winning kill before the win stores the record.
    Score::instance->Add(1);
    if (Pack::instance->runners.empty()) Win();
}

void GameManager::Win() {
    Level& level = *Level::instance;
    ZorAnalytics::LogLevelSuccess(Save::data->level);
    Confettis::instance->Play();
    StopTraps();
    level.Loot(LOOT_DELAY, false);
    CameraController::instance->FocusOn(level.GetCurrentSegment().GetTransform().Position(), WIN_DISTANCE,
                                        false);
    CameraController::instance->rotationSpeed = WIN_ORBIT;
    ChangeState(State::WIN);

    // Beating index 4 stores 5. The success above is logged before this, with the old value, and
    // listeners to the WIN state also run before it; those of onPartyEnd see the new level.
    Save::data->level = AddCapped(level.index, 1);
    UnlockTrapsOf(Save::data->level);
    // Comes after the unlocking, so that the new traps are in the stored record.
    PrepareSaveAndStore();

    level.Complete();
    SoundManager::PlaySound(Sound::Victory);
    onPartyEnd.Raise();
}

void GameManager::UnlockTrapsOf(int levelIndex) {
    // A level that is not listed unlocks nothing; SeedCollection falls back to the last one
    // instead.
    if (const LevelData* listed = gameData->Find(levelIndex)) {
        for (const int trap : listed->layout) Unlock(trap);
    }
}

void GameManager::BeginTutorial() {
    EndTutorial();
    // Kept, so that EndTutorial removes its listener from this very trap, whatever GetTrap would
    // return by then.
    tutorialTrap = Traps::instance->GetTrap();
    tutorialTrap->onTrapUsed.Add(this, &GameManager::EndTutorial);
    tutorial = StartRoutine(Tutorial(""));
}

// The message is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the wait.
Routine GameManager::Tutorial(std::string message) {
    co_await Seconds(TUTORIAL_DELAY);
    InterfaceManager& screens = *InterfaceManager::instance;
    screens.Hand(Vector2(screens.GetTrapButton()->GetTransform().LocalPosition()) + HAND_OFFSET, true);
    screens.Message(message);
    screens.messageHolder->GetTransform().SetAsLastSibling();
    Pack::instance->FreezeAll();
    Traps::instance->Activate();
}

// Also runs when no tutorial is under way, as Initialize calls it on each level, so its steps must
// bear repeating. When the trap fires, it runs as a listener and removes itself from the event
// being raised.
void GameManager::EndTutorial() {
    tutorial.Stop();
    if (tutorialTrap) std::exchange(tutorialTrap, {})->onTrapUsed.Remove(this, &GameManager::EndTutorial);
    Pack::instance->UnFreezeAll();

    InterfaceManager& screens = *InterfaceManager::instance;
    screens.Unhighlight();
    screens.handHolder->SetActive(false);
    screens.messageHolder->SetActive(false);
}

Routine GameManager::WaitEndTransition() {
    co_await Seconds(WAIT_LEVEL_TRANSITION);
    WaitBeforeReinitializeCamera();
    Confettis::instance->Stop();
}

void GameManager::WaitBeforeReinitializeCamera() {
    // The same event as in Play, though no round starts here: Initialize goes back to the menu.
    onPlayPressed.Raise();
    Level::instance->Load(Level::instance->index);
    Initialize();
}

}  // namespace Tollan
