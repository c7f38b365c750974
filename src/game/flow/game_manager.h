#pragma once

#include "engine/device/device.h"
#include "game/course/game_data.h"
#include "game/flow/state.h"
#include "game/tollan.h"

namespace Tollan {

class RunnerBehaviour;
class Trap;

/// The game's state machine. It loads the record, starts rounds, decides wins and losses and moves on to the
/// next level. It comes first in the scene, so that the record is there when the other components start.
class GameManager : public Component {
public:
    static constexpr float WAIT_LEVEL_TRANSITION = 0.2f;  ///< Seconds until the transition hides the course.

    static void Reflect(Type<GameManager>& type);

    // The screens.
    /// Builds the current level and enters the menu.
    void Menu();
    void InMenu() { ChangeState(State::MENU); }
    void Settings();
    void SkinMenu() { ChangeState(State::SKINS); }
    void ReturnPreviousState();
    void OnUnlockMysteryBox();
    void RatingPopupAndroid();
    void CameraInCenter();
    /// Flies over the course from its end to its start.
    void CameraCountdown();

    // A round, in game_manager_round.cpp.
    /// Makes the current course ready for a new play, without rebuilding it.
    void Initialize();
    void Play();
    /// The loss: this runner has reached the finish line.
    void RunnerPassed(RunnerBehaviour& runner);
    void RewardContinue();
    void RequestContinue(bool completed);
    /// Undoes a loss by adding one more segment.
    void Continue();
    // The two requests show an interstitial first, if one is due.
    void RequestNext();
    void RequestRestart();
    void Next();
    void Restart();
    void Previous();

    // The record.
    void PrepareSaveAndStore();
    void DeleteGameSave();
    /// Adds a trap to the player's collection.
    void Unlock(int index);
    void UnlockAllSkins();

    bool IsLevelBonus(int index) const;
    bool IsConnected() const;
    bool IsDebugMode() const { return debug; }
    bool HasLost() const { return lost; }
    void SetLost(bool value) { lost = value; }
    void ToggleUI(bool unactive) { unactiveUI = unactive; }
    const std::string& GetAndroidURL() const { return ANDROID_RATE_URL; }
    float GetMinBGM() const { return minAudioBGM; }
    float GetMaxBGM() const { return maxAudioBGM; }
    const std::vector<int>& GetBonusLevelsIndex() const { return bonusLevelsIndex; }
    int GetMysteryBoxProgression() const { return mysteryBoxProgression; }
    int GetStuckOnCameraPercentage() const { return stuckOnCameraPercentage; }

    // Consent is the toolkit's business; these let a scene bind its buttons all the same.
    void GDPRAccept() {}
    void AfterConsent() {}
    void RequestGDPRConsent() {}

    static inline ClassWide<Ref<GameManager>> instance;
    static inline ClassWide<GameData> gameData;

    int mysteryBoxProgression = 20;  ///< Points of the gauge for each win.
    float minAudioBGM = 0.5f;
    float maxAudioBGM = 1.0f;
    int stuckOnCameraPercentage = 40;  ///< The chance that a trap throws a runner into the lens.
    int startLevelIndex = -1;
    bool startAtLevel = false;  ///< Starts at `startLevelIndex`, whatever the record says.
    bool debug = false;
    bool hideCursor = false;
    std::vector<int> bonusLevelsIndex;  ///< The levels that show the bonus sky.
    std::string ANDROID_RATE_URL = "market://details?id=" + Product::PackageId();

    State state = State::MENU;
    State previousState = State::MENU;
    bool unactiveUI = false;

    Event<State> onStateChange;
    Event<> onPlayPressed;
    Event<> onPartyEnd;
    Event<> onRestarted;  ///< A continue has been granted.
    Event<RunnerBehaviour&> onRunnerPassed;

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool) override { PrepareSaveAndStore(); }
    void OnApplicationQuit() override { PrepareSaveAndStore(); }

    void ChangeState(State next);
    void AfterLoad();
    void SeedCollection();
    void AskToRateIfDue();

    void OnRunnerKilled();
    void Win();
    void UnlockTrapsOf(int levelIndex);
    void BeginTutorial();
    Routine Tutorial(std::string message);
    void EndTutorial();
    Routine WaitEndTransition();
    void WaitBeforeReinitializeCamera();

    bool lost = false;       ///< From a loss to the next play or continue.
    Ref<Trap> tutorialTrap;  ///< The trap whose firing the tutorial waits for.
    RoutineHandle tutorial;
    RoutineHandle transition;
};

}  // namespace Tollan
