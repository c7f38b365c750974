/*
 * Flips a set of objects when fired and flips them back after the duration, while relaying trigger
 * entries from its children to one event.
 */
#include "game/traps/active_trap.h"

#include "game/traps/collider_event_transmitter.h"

namespace Tollan {

void ActiveTrap::Reflect(Type<ActiveTrap>& type) {
    type.Base<Trap>();
    type.Field("objects", &ActiveTrap::objects);
    type.Field("duration", &ActiveTrap::duration);
    type.Field("delay", &ActiveTrap::delay);
}

void ActiveTrap::Initialize() {
    // A routine still waiting would call Invert after the reset and leave the objects switched
    // over.
    StopAllRoutines();
    if (inverted) Invert();
    Trap::Initialize();
}

void ActiveTrap::Use() {
    Trap::Use();
    StartRoutine(SwitchOverAndBack());
}

void ActiveTrap::Awake() {
    // Inactive children are included because a switched object may start out off.
    for (const auto& volume : GetComponentsInChildren<ColliderEventTransmitter>(Inactive::Include)) {
        volume->onTriggerEnter.Add(this, [this](Collider& entered) { onTriggerTrapEnter.Raise(entered); });
    }
}

Routine ActiveTrap::SwitchOverAndBack() {
    if (delay > 0.0f) co_await Seconds(delay);
    Invert();
    Deselect();
    co_await Seconds(duration);
    Invert();
}

void ActiveTrap::Invert() {
    inverted = !inverted;
    // Each object flips from its own state, so one list can hold both kinds.
    for (const Ref<SceneObject>& switched : objects) switched->SetActive(!switched->ActiveSelf());
}

}  // namespace Tollan
