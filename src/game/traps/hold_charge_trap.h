#pragma once

#include "engine/physics/collider.h"
#include "game/tollan.h"
#include "game/traps/trap.h"

namespace Tollan {

class ColliderEventTransmitter;

/// Holds a deadly volume open from its firing until its charge is spent.
class HoldChargeTrap : public Trap {
public:
    static void Reflect(Type<HoldChargeTrap>& type);

    void Initialize() override;
    void Use() override;
    void Unused() override;
    void Deselect() override;

    Ref<Collider> trigger;                         ///< Disabled in the template.
    Ref<ColliderEventTransmitter> colliderEvents;  ///< Of that volume.
    float chargeTime = 0.0f;                       ///< Seconds.

    float charge = 0.0f;  ///< Seconds left.
    bool down = false;

private:
    // A segment that a continue adds has no `Initialize` before its first firing.
    void Awake() override { charge = chargeTime; }
    void Start() override;
    void Update() override;

    void SetOpen(bool open);
};

}  // namespace Tollan
