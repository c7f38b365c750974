/*
 * Opens a harmful volume while the trap is held and drains a charge in Update. Use opens it;
 * Unused, Deselect or an empty charge closes it, and Initialize refills it.
 */
#include "game/traps/hold_charge_trap.h"

#include "engine/device/haptics.h"
#include "game/crowd/damageable.h"
#include "game/feedback/vibration.h"
#include "game/traps/collider_event_transmitter.h"

namespace Tollan {

void HoldChargeTrap::Reflect(Type<HoldChargeTrap>& type) {
    type.Base<Trap>();
    type.Field("trigger", &HoldChargeTrap::trigger);
    type.Field("colliderEvents", &HoldChargeTrap::colliderEvents);
    type.Field("chargeTime", &HoldChargeTrap::chargeTime);
    type.State("charge", &HoldChargeTrap::charge);
    type.State("down", &HoldChargeTrap::down);
}

void HoldChargeTrap::Initialize() {
    if (down) Unused();
    charge = chargeTime;
}

void HoldChargeTrap::Use() {
    Trap::Use();
    // With no charge left the base still registers the use, but the volume stays shut.
    if (charge > 0.0f) SetOpen(true);
}

void HoldChargeTrap::Unused() {
    Trap::Unused();
    SetOpen(false);
}

void HoldChargeTrap::Deselect() {
    Trap::Deselect();
    SetOpen(false);  // The charge drains only while it is selected, so nothing else would close it.
}

void HoldChargeTrap::Start() {
    colliderEvents->onTriggerEnter.Add(this, &IDamageable::DamageObjectOf);
}

void HoldChargeTrap::Update() {
    if (!selected || !down) return;
    // Closing comes one update after the charge runs out: 1.0 at 0.4 a frame leaves 0.6, 0.2, then
    // -0.2, and the fourth update closes it.
    if (charge > 0.0f) {
        charge -= Time::Delta();
        PlayHaptic(HapticType::LightImpact);
    } else {
        Unused();
        Deselect();
    }
}

void HoldChargeTrap::SetOpen(bool open) {
    down = open;
    trigger->SetEnabled(open);
}

}  // namespace Tollan
