/*
 * Keeps the selected flag of a trap and raises the events for its start and end.
 */
#include "game/traps/trap.h"

#include <utility>

namespace Tollan {

void Trap::Reflect(Type<Trap>& type) {
    type.State("selected", &Trap::selected);
    type.Method("Initialize", &Trap::Initialize);
    type.Method("Select", &Trap::Select);
    type.Method("Use", &Trap::Use);
    type.Method("Unused", &Trap::Unused);
    type.Method("Deselect", &Trap::Deselect);
}

void Trap::Select() {
    selected = true;
    onTrapSelected.Raise();
}

void Trap::Deselect() {
    // Only the first call after a selection raises the event.
    if (std::exchange(selected, false)) onTrapEnded.Raise();
}

}  // namespace Tollan
