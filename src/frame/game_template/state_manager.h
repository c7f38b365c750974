#pragma once

#include "foundation/patterns/singleton_behaviour.h"
#include "frame/game_template/state.h"

namespace Orvane::GameTemplate {

/// Holds a template game's state. The game decides which state follows which.
class StateManager : public Programming::Patterns::SingletonBehaviour<StateManager> {
public:
    static void Reflect(Type<StateManager>& type);

    /// Announces it even when it is the current state.
    void ChangeState(State state);
    State GetState() const { return currentState; }

    State currentState = State::MENU;
    State previousState = State::MENU;
    Event<State> UpdateStateChange;
};

}  // namespace Orvane::GameTemplate
