#pragma once

#include "engine/core/vector.h"
#include "engine/scene/scene_object.h"

// A component hears UI events by deriving from these interfaces and overriding what it needs. A touch sends
// enter before down, and up and click before exit.

namespace Engine {

enum class UiEventType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Select,
    Deselect,
    UpdateSelected,
    Move,
};

/// One finger on the screen. Positions are pixels from the bottom left.
struct PointerEvent {
    static void Reflect(Type<PointerEvent>& type);

    int pointerId = 0;
    Vector2 position;
    Vector2 delta;  ///< Since the last frame.
    Vector2 pressPosition;
    Ref<SceneObject> hit;  ///< The topmost graphic under it.
};

/// Hears a finger come over its object, or anything below it, and leave again.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

/// Takes the presses on its object, and those below it that nothing nearer takes.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down, even if the object has been deactivated since.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger was lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Takes drags in the same way. A drag ends the press of any other object, with no click.
class DragHandler {
public:
    /// When false, drags go on to the objects above.
    virtual bool TakesDrags() const { return true; }
    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// Hears what concerns the selected object.
class SelectionHandler {
public:
    virtual void OnSelect(const PointerEvent&) {}
    virtual void OnDeselect(const PointerEvent&) {}
    /// Once a frame while selected: the time to read the keyboard.
    virtual void OnUpdateSelected(const PointerEvent&) {}
    /// A nudge by the event's `delta`.
    virtual void OnMove(const PointerEvent&) {}

protected:
    ~SelectionHandler() = default;
};

namespace UiEvents {

/// The first object on or above `start` that has an enabled handler for that event.
Ref<SceneObject> FindHandler(const Ref<SceneObject>& start, UiEventType type);
/// Calls every enabled handler on `target`, which may be false.
void Send(const Ref<SceneObject>& target, UiEventType type, const PointerEvent& event);
/// Sends it to the object that `FindHandler` gives.
void SendUpwards(const Ref<SceneObject>& start, UiEventType type, const PointerEvent& event);

}  // namespace UiEvents
}  // namespace Engine
