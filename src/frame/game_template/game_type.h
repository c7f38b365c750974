#pragma once

#include "frame/game_template/state_manager.h"

namespace Orvane {

/// Shows the interface of a state.
class IUILoader {
public:
    virtual void Load(GameTemplate::State state) = 0;

protected:
    ~IUILoader() = default;
};

namespace GameTemplate {

/// A state and its screen, for a game that makes its screens on demand.
class StateTemplate : public Asset {
public:
    static void Reflect(Type<StateTemplate>& type);

    State state = State::MENU;
    Ref<SceneObject> template_;
};

/// Ties a game to its state holder and its interface.
class GameType : public Asset {
public:
    static void Reflect(Type<GameType>& type);

    void Init(const Ref<StateManager>& stateManager, const Ref<IUILoader>& interfaceManager);

    std::string m_name;
    std::vector<std::shared_ptr<StateTemplate>> availableState;
    Ref<StateManager> m_StateManager;
    Ref<IUILoader> m_InterfaceManager;
};

}  // namespace GameTemplate
}  // namespace Orvane
