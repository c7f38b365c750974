#pragma once

#include "frame/game_template/level_based_game_manager.h"
#include "frame/sample_game/data.h"
#include "input/hub/simple_game_controls.h"

namespace Orvane::GameTemplate::Snippets {

/// Runs the sample game: loads its record, pumps the input hub, changes the state and pays for a win.
class GameManager : public LevelBasedGameManager<GameManager, Data> {
public:
    static void Reflect(Type<GameManager>& type);

    /// Goes to the menu of that level, counted from 1.
    static void SetCurrentLevel(int level);

    void InMenu() override;
    void InGame() override;
    void InWin() override { Enter(State::WIN); }
    void InLose() override { Enter(State::LOSE); }
    void InSettings() override { Enter(State::SETTINGS); }
    void Win() override;
    void Lose() override;

    void OnBeforeSerialize() {}
    void OnAfterDeserialize();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Enter(State state) const { GetGameType().m_StateManager->ChangeState(state); }
    void InstantiateCoin();

    Controls::SimpleGameControls m_GameControls;
};

}  // namespace Orvane::GameTemplate::Snippets
