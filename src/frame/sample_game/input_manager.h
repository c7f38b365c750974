#pragma once

#include "input/hub/control_manager.h"

namespace Orvane::GameTemplate::Snippets {

/// The least that a game needs to hear raw input. It ignores all of it: copy it, and override what you need.
class InputManager : public Component, public Controls::IControllable {
public:
    static inline ClassWide<Ref<InputManager>> instance;

private:
    void Awake() override {
        instance = this;
        Controls::ControlManager::Instance().AddControllable(this);
    }
    void Update() override { Controls::ControlManager::Instance().ManualUpdate(); }
};

}  // namespace Orvane::GameTemplate::Snippets
