/*
 * Registers the fields of the game type assets and hands a game type its state holder and
 * interface.
 */
#include "frame/game_template/game_type.h"

namespace Orvane::GameTemplate {

void StateTemplate::Reflect(Type<StateTemplate>& type) {
    type.Field("state", &StateTemplate::state);
    // The registered name has no underscore; the member needs one because `template` is a C++
    // keyword.
    type.Field("template", &StateTemplate::template_);
}

void GameType::Reflect(Type<GameType>& type) {
    type.Field("m_name", &GameType::m_name);
    type.Field("availableState", &GameType::availableState);
}

void GameType::Init(const Ref<StateManager>& stateManager, const Ref<IUILoader>& interfaceManager) {
    m_StateManager = stateManager;
    m_InterfaceManager = interfaceManager;
}

}  // namespace Orvane::GameTemplate
