/*
 * Fires by a timed routine that enables the deadly collider after a delay and disables it after a
 * duration. What enters meanwhile is reported to the reactions and then damaged.
 */
#include "game/traps/trigger_trap.h"

#include "game/crowd/damageable.h"
#include "game/traps/collider_event_transmitter.h"

namespace Tollan {

void TriggerTrap::Reflect(Type<TriggerTrap>& type) {
    type.Base<Trap>();
    type.Field("trigger", &TriggerTrap::trigger);
    type.Field("colliderEvents", &TriggerTrap::colliderEvents);
    type.Field("duration", &TriggerTrap::duration);
    type.Field("delay", &TriggerTrap::delay);
    type.State("active", &TriggerTrap::active);
}

void TriggerTrap::Initialize() {
    // A routine left running would open the volume in the new play.
    firing.Stop();
    active = false;
    trigger->SetEnabled(false);
    Trap::Initialize();
}

void TriggerTrap::Use() {
    if (active || firing.IsRunning()) return;
    Trap::Use();
    firing = StartRoutine(OpenVolume());
    // The trap ends at once, but the routine goes on. It sets `active` when the volume opens, and
    // the flag outlasts the volume, so Use stays blocked until another Deselect or Initialize.
    Deselect();
}

void TriggerTrap::Deselect() {
    Trap::Deselect();
    active = false;
}

void TriggerTrap::Awake() {
    colliderEvents->onTriggerEnter.Add(this, &TriggerTrap::Strike);
}

void TriggerTrap::Strike(Collider& entered) {
    onTriggerTrapEnter.Raise(entered);
    IDamageable::DamageObjectOf(entered);
}

Routine TriggerTrap::OpenVolume() {
    co_await Seconds(delay);
    active = true;
    trigger->SetEnabled(true);
    co_await Seconds(duration);
    trigger->SetEnabled(false);
}

}  // namespace Tollan
