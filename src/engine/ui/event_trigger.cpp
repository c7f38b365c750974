/*
 * Stores the entries that link event types to callbacks, and raises those that match an incoming
 * event.
 */
#include "engine/ui/event_trigger.h"

namespace Engine {

void EventTrigger::Entry::Reflect(Type<Entry>& type) {
    type.Field("event", &Entry::event);
    type.Field("callback", &Entry::callback);
}

void EventTrigger::Reflect(Type<EventTrigger>& type) {
    type.Field("triggers", &EventTrigger::triggers);
}

bool EventTrigger::TakesDrags() const {
    return std::ranges::any_of(triggers, [](const Entry& entry) {
        // Relies on UiEventType listing the drag events in one run, from InitializePotentialDrag
        // to EndDrag.
        return entry.event >= UiEventType::InitializePotentialDrag && entry.event <= UiEventType::EndDrag;
    });
}

void EventTrigger::Raise(UiEventType type, const PointerEvent& event) const {
    // Over a copy, since a listener may add or remove entries.
    for (const Entry& entry : std::vector(triggers)) {
        // Several entries may name the same event; they are raised in list order.
        if (entry.event == type) entry.callback.Raise(event);
    }
}

}  // namespace Engine
