/*
 * Lets listeners hear UI events without a class of their own for each control. Every handler below
 * hands its event to Raise with the matching type, and Raise calls the callbacks of the entries
 * with that type. TakesDrags looks at the same entries to decide whether drags belong to this
 * object at all. Entries are read afresh for each event, so a change to the list counts from the
 * next one.
 */
#pragma once

#include <vector>

#include "engine/scene/bound_event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

/// Passes UI events on to listeners from data or code. A subclass may answer some of them itself.
class EventTrigger : public Component,
                     public HoverHandler,
                     public PressHandler,
                     public DragHandler,
                     public SelectionHandler {
public:
    // Pairs one event type with its listeners; an entry left at the defaults answers clicks.
    struct Entry {
        static void Reflect(Type<Entry>& type);

        UiEventType event = UiEventType::PointerClick;
        BoundEvent<const PointerEvent&> callback;
    };

    static void Reflect(Type<EventTrigger>& type);

    // An override in a subclass silences the entries for that event unless it calls this one too.
    void OnPointerEnter(const PointerEvent& event) override { Raise(UiEventType::PointerEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Raise(UiEventType::PointerExit, event); }
    void OnPointerDown(const PointerEvent& event) override { Raise(UiEventType::PointerDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(UiEventType::PointerUp, event); }
    void OnPointerClick(const PointerEvent& event) override { Raise(UiEventType::PointerClick, event); }
    /// Only with an entry for one of the drag events, so that a list of buttons can still be scrolled.
    bool TakesDrags() const override;
    void OnInitializePotentialDrag(const PointerEvent& event) override {
        Raise(UiEventType::InitializePotentialDrag, event);
    }
    void OnBeginDrag(const PointerEvent& event) override { Raise(UiEventType::BeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Raise(UiEventType::Drag, event); }
    void OnEndDrag(const PointerEvent& event) override { Raise(UiEventType::EndDrag, event); }
    void OnSelect(const PointerEvent& event) override { Raise(UiEventType::Select, event); }
    void OnDeselect(const PointerEvent& event) override { Raise(UiEventType::Deselect, event); }
    void OnUpdateSelected(const PointerEvent& event) override { Raise(UiEventType::UpdateSelected, event); }
    void OnMove(const PointerEvent& event) override { Raise(UiEventType::Move, event); }

    // Open to code and data alike; order matters only between entries for the same event.
    std::vector<Entry> triggers;

private:
    // Does nothing when no entry has that type.
    void Raise(UiEventType type, const PointerEvent& event) const;
};

}  // namespace Engine
