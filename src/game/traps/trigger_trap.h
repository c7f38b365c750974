#pragma once

#include "engine/physics/collider.h"
#include "game/tollan.h"
#include "game/traps/trap.h"

namespace Tollan {

class ColliderEventTransmitter;

/// Opens a deadly volume for a while when fired; fires once per selection.
class TriggerTrap : public Trap {
public:
    static void Reflect(Type<TriggerTrap>& type);

    void Initialize() override;
    void Use() override;
    void Deselect() override;
    bool IsActive() const { return active; }

    Ref<Collider> trigger;                         ///< Disabled in the template.
    Ref<ColliderEventTransmitter> colliderEvents;  ///< Of that volume.
    float duration = 1.0f;                         ///< Seconds the volume stays open.
    float delay = 0.0f;                            ///< Seconds from firing to opening.

    Event<Collider&> onTriggerTrapEnter;  ///< Before what entered is damaged.

private:
    void Awake() override;

    void Strike(Collider& entered);
    Routine OpenVolume();

    bool active = false;
    RoutineHandle firing;
};

}  // namespace Tollan
