#pragma once

#include "frame/game_template/base_game_manager.h"
#include "frame/game_template/game_type.h"
#include "mobile/analytics/zor_analytics.h"

namespace Orvane::GameTemplate {

/// Base of the manager of a game that is played level by level.
template <class T1, std::derived_from<SaveSystem::LevelBasedData> T2>
class LevelBasedGameManager : public BaseGameManager<T1, T2> {
public:
    static void Reflect(Type<LevelBasedGameManager>& type) {
        type.Field("UI_Parent", &LevelBasedGameManager::UI_Parent);
        type.Field("gameType", &LevelBasedGameManager::gameType);
        type.Field("coinPerWin", &LevelBasedGameManager::coinPerWin);
        type.State("data", &LevelBasedGameManager::data);
        type.State("hasWin", &LevelBasedGameManager::hasWin);
        type.State("canPlay", &LevelBasedGameManager::canPlay);
        type.Method("InMenu", &LevelBasedGameManager::InMenu);
        type.Method("InGame", &LevelBasedGameManager::InGame);
        type.Method("InSettings", &LevelBasedGameManager::InSettings);
        type.Method("Win", &LevelBasedGameManager::Win);
        type.Method("Lose", &LevelBasedGameManager::Lose);
    }

    // A game changes its state in these.
    virtual void InMenu() {}
    virtual void InGame() {}
    virtual void InWin() {}
    virtual void InLose() {}
    virtual void InSettings() {}

    virtual void Win() { MobileToolkit::Analytics::ZorAnalytics::LogLevelSuccess(data->level); }
    virtual void Lose() { MobileToolkit::Analytics::ZorAnalytics::LogLevelFailed(data->level); }

    /// Throws when there is none.
    GameType& GetGameType() const {
        if (!gameType) ThrowMissingReference();
        return *gameType;
    }
    State GetState() const { return GetGameType().m_StateManager->currentState; }
    bool GetCanPlay() const { return canPlay; }
    bool HasWin() const { return hasWin; }

    Ref<T2> data;  ///< The game sets it when it has loaded its record.
    Ref<Transform> UI_Parent;
    std::shared_ptr<GameType> gameType;
    int coinPerWin = 100;
    Event<> onWin, onLose;  ///< For the game to raise.

protected:
    LevelBasedGameManager() = default;

    void CanPlay(bool value) { canPlay = value; }
    void SetHasWin(bool value) { hasWin = value; }

private:
    bool hasWin = false;
    bool canPlay = false;
};

}  // namespace Orvane::GameTemplate
