/*
 * Turns the movement, press and release of one finger into events for the objects under it.
 * `MoveTo` has to come before the other steps, since it sets the position and the hit object that
 * they read. A press fixes which objects get the press and the drag, wherever the finger goes
 * afterwards.
 */
#include "engine/ui/pointer.h"

#include "engine/core/contains.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"

namespace Engine {
namespace {

using enum UiEventType;
using UiEvents::FindHandler;
using UiEvents::Send;

constexpr float DRAG_THRESHOLD = 10.0f;  ///< Pixels.

}  // namespace

void Pointer::MoveTo(Vector2 position, Vector2 delta) {
    event.position = position;
    event.delta = delta;
    const std::vector<Ref<SceneObject>> hits = EventSystem::Raycast(position);
    Hover(hits.empty() ? nullptr : hits.front());
}

void Pointer::Press() {
    isDown = true;
    event.pressPosition = event.position;
    pressed = FindHandler(event.hit, PointerDown);
    dragged = FindHandler(event.hit, UiEventType::Drag);
    Send(pressed, PointerDown, event);
    Send(dragged, InitializePotentialDrag, event);
}

void Pointer::Drag() {
    if (!dragged || event.delta == Vector2()) return;
    if (!isDragging) {
        // Measured from the press, not from the last frame, so a slow drag gets there as well.
        if (glm::distance(event.position, event.pressPosition) < DRAG_THRESHOLD) return;
        isDragging = true;
        // Emptying `pressed` keeps `Release` from sending a second up, or a click. An object that
        // takes both press and drag keeps its press.
        if (pressed != dragged) Send(std::exchange(pressed, {}), PointerUp, event);
        Send(dragged, BeginDrag, event);
    }
    Send(dragged, UiEventType::Drag, event);
}

void Pointer::Release() {
    isDown = false;
    // Looked up before the up event, whose handlers may change the hierarchy.
    const bool clicks = FindHandler(event.hit, PointerClick) == pressed;
    Send(pressed, PointerUp, event);
    if (clicks) Send(pressed, PointerClick, event);
    if (isDragging) Send(dragged, EndDrag, event);
    for (const Ref<SceneObject>& object : std::exchange(hovered, {})) Send(object, PointerExit, event);
}

void Pointer::Cancel() {
    // Clears the hit object, so `Release` finds nothing to click; up and the end of a drag are
    // still sent.
    Hover({});
    Release();
}

void Pointer::Hover(const Ref<SceneObject>& object) {
    event.hit = object;
    std::vector<Ref<SceneObject>> chain;
    for (Ref<Transform> at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) {
        chain.push_back(at->GetObject());
    }
    // Only differences are sent: going from one child of a button to another leaves the child and
    // enters its sibling, but the button hears nothing.
    const std::vector<Ref<SceneObject>> before = std::exchange(hovered, chain);
    for (const Ref<SceneObject>& left : before) {
        if (!Contains(chain, left)) Send(left, PointerExit, event);
    }
    for (const Ref<SceneObject>& entered : chain) {
        if (!Contains(before, entered)) Send(entered, PointerEnter, event);
    }
}

}  // namespace Engine
