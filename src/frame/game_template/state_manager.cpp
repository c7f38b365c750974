/*
 * Keeps the current and the previous state, and tells listeners of each change.
 */
#include "frame/game_template/state_manager.h"

namespace Orvane::GameTemplate {

void StateManager::Reflect(Type<StateManager>& type) {
    type.State("currentState", &StateManager::currentState);
    type.State("previousState", &StateManager::previousState);
    type.Method("ChangeState", &StateManager::ChangeState);
}

// Both fields are written before the event is raised, so listeners see the finished change.
// Repeating a state makes the two equal.
void StateManager::ChangeState(State state) {
    previousState = std::exchange(currentState, state);
    UpdateStateChange.Raise(state);
}

}  // namespace Orvane::GameTemplate
