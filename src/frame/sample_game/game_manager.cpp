/*
 * Drives the sample game from its saved record. Awake connects the state and interface managers,
 * loads the record and takes over the input, so that Start can read the sound setting. The other
 * methods change the state, and Win also raises the saved level and schedules the payment.
 */
#include "frame/sample_game/game_manager.h"

#include <limits>

#include "audio/audio_manager.h"
#include "foundation/cheats/cheat_attributes.h"
#include "frame/game_template/coins.h"
#include "frame/sample_game/interface_manager.h"
#include "input/hub/control_manager.h"
#include "ui/widgets/ui_object_instantiator.h"

namespace Orvane::GameTemplate::Snippets {
namespace {

constexpr float SECONDS_TO_PAYMENT = 0.5f;

}  // namespace

void GameManager::Reflect(Type<GameManager>& type) {
    type.Base<LevelBasedGameManager>();
    type.Method("InstantiateCoin", &GameManager::InstantiateCoin);
    type.StaticMethod("SetCurrentLevel", &SetCurrentLevel)
        .Mark(DebugTools::SelectionCheatAttribute("Set current level", 1, 1, 1,
                                                  std::numeric_limits<int>::max()));
}

void GameManager::OnAfterDeserialize() {
    // With no record at hand, the pointer is left as it was.
    if (Data* record = SaveSystem::BaseData::GetInstance<Data>()) data = record;
}

void GameManager::Awake() {
    if (gameType) {
        gameType->Init(StateManager::Instance(), InterfaceManager::Instance());
    } else {
        Debug::LogError("No gameType is defined in GameManager ! ", this);
    }
    data = SaveSystem::Save::Load<Data>().get();
    Controls::ControlManager::Instance().SetExclusiveControllable(m_GameControls);
}

void GameManager::Start() {
    if (!data->sounds) Audio::AudioManager::AudioEnabled(false);
}

void GameManager::Update() {
    Controls::ControlManager::Instance().ManualUpdate();
}

void GameManager::SetCurrentLevel(int level) {
    const Ref<GameManager> manager = Instance();
    if (!manager) return;
    // Levels are saved from 0: asking for 3 stores 2, and 0 or less stores 0.
    manager->data->level = std::max(level, 1) - 1;
    manager->InMenu();
}

void GameManager::InMenu() {
    SetHasWin(false);
    Enter(State::MENU);
}

void GameManager::InGame() {
    MobileToolkit::Analytics::ZorAnalytics::LogLevelStarted(data->level);
    Enter(State::INGAME);
}

// The win flag is set before the state changes, and the level goes up before onWin is raised, so
// onWin's listeners already see the next level. The payment follows half a second later.
void GameManager::Win() {
    LevelBasedGameManager::Win();
    SetHasWin(true);
    InWin();
    data->level = TruncateToInt(data->level + 1.0);
    onWin.Raise();
    CanPlay(false);
    CallLater("InstantiateCoin", SECONDS_TO_PAYMENT);
}

void GameManager::Lose() {
    LevelBasedGameManager::Lose();
    SetHasWin(false);
    InLose();
    CanPlay(false);
}

void GameManager::InstantiateCoin() {
    // The purse is paid first; the burst after it only shows the gain.
    Coins::Gain(coinPerWin);
    UI::Widgets::UIObjectInstantiator::Instance()->InstantiateObject(coinPerWin);
}

}  // namespace Orvane::GameTemplate::Snippets
