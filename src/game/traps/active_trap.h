#pragma once

#include "engine/physics/collider.h"
#include "game/tollan.h"
#include "game/traps/trap.h"

namespace Tollan {

/// Switches objects over for a while when fired. It is they that do the harm.
class ActiveTrap : public Trap {
public:
    static void Reflect(Type<ActiveTrap>& type);

    void Initialize() override;
    void Use() override;

    std::vector<Ref<SceneObject>> objects;
    float duration = 1.0f;  ///< Seconds until they are switched back.
    float delay = 0.0f;     ///< Seconds from firing to switching.

    /// What enters the trigger of any `ColliderEventTransmitter` in the trap.
    Event<Collider&> onTriggerTrapEnter;

private:
    void Awake() override;

    Routine SwitchOverAndBack();
    void Invert();

    bool inverted = false;
};

}  // namespace Tollan
