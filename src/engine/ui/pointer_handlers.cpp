/*
 * Decides which components hear a UI event, and calls them. Each event type belongs to one method
 * of one handler interface, which a component has if it derives from that interface. The search up
 * the hierarchy and the sending use the same test, so an object is found exactly when one of its
 * components would be called at that moment.
 */
#include "engine/ui/pointer_handlers.h"

#include "engine/core/errors.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

using Delivery = std::function<void(const PointerEvent&)>;

// Ties the method to the component, or gives an empty function when the component lacks the
// interface. A drag handler that declines drags counts as lacking it, so the search goes on to the
// parents. `TakesDrags` is asked again for each drag event, not only at the start.
template <class Handler>
Delivery Bind(Component& component, void (Handler::*method)(const PointerEvent&)) {
    auto* handler = dynamic_cast<Handler*>(&component);
    // Has to be `if constexpr`, since the other interfaces have no `TakesDrags` and the call would
    // not compile for them.
    if constexpr (std::is_same_v<Handler, DragHandler>) {
        if (handler && !handler->TakesDrags()) return {};
    }
    return handler ? std::bind_front(method, handler) : Delivery();
}

/// How the component hears that event; empty when it does not.
Delivery DeliveryTo(Component& component, UiEventType type) {
    using enum UiEventType;
    // Events that end something still reach a component whose object has been deactivated, so that
    // it can undo its pressed, hovered or dragged state. The component itself must still be
    // enabled.
    const bool endsSomething = type == PointerUp || type == PointerExit || type == EndDrag;
    if (!(endsSomething ? component.Enabled() : component.IsActiveAndEnabled())) return {};
    // clang-format off
    switch (type) {
        case PointerEnter: return Bind(component, &HoverHandler::OnPointerEnter);
        case PointerExit: return Bind(component, &HoverHandler::OnPointerExit);
        case PointerDown: return Bind(component, &PressHandler::OnPointerDown);
        case PointerUp: return Bind(component, &PressHandler::OnPointerUp);
        case PointerClick: return Bind(component, &PressHandler::OnPointerClick);
        case InitializePotentialDrag: return Bind(component, &DragHandler::OnInitializePotentialDrag);
        case BeginDrag: return Bind(component, &DragHandler::OnBeginDrag);
        case Drag: return Bind(component, &DragHandler::OnDrag);
        case EndDrag: return Bind(component, &DragHandler::OnEndDrag);
        case Select: return Bind(component, &SelectionHandler::OnSelect);
        case Deselect: return Bind(component, &SelectionHandler::OnDeselect);
        case UpdateSelected: return Bind(component, &SelectionHandler::OnUpdateSelected);
        case Move: return Bind(component, &SelectionHandler::OnMove);
    }
    // clang-format on
    return {};
}

}  // namespace

void PointerEvent::Reflect(Type<PointerEvent>& type) {
    type.Field("pointerId", &PointerEvent::pointerId);
    type.Field("position", &PointerEvent::position);
    type.Field("delta", &PointerEvent::delta);
    type.Field("pressPosition", &PointerEvent::pressPosition);
    type.Field("hit", &PointerEvent::hit);
}

Ref<SceneObject> UiEvents::FindHandler(const Ref<SceneObject>& start, UiEventType type) {
    if (!start) return {};
    // Starts at the object itself, so the nearest one wins, and stops above the root, where there
    // is no parent.
    for (Ref<Transform> at = start->GetTransform(); at; at = at->Parent()) {
        for (const auto& component : at->GetObject().Components()) {
            // One component that hears the event is enough; the function made for the test is
            // thrown away, and `Send` makes its own.
            if (DeliveryTo(*component, type)) return at->GetObject();
        }
    }
    return {};
}

void UiEvents::Send(const Ref<SceneObject>& target, UiEventType type, const PointerEvent& event) {
    if (!target) return;
    // The handlers are settled first: one that hides its object must not keep the event from the others.
    std::vector<std::pair<Ref<Component>, Delivery>> handlers;
    for (const auto& component : target->Components()) {
        if (Delivery deliver = DeliveryTo(*component, type))
            handlers.emplace_back(*component, std::move(deliver));
    }
    for (const auto& handler : handlers) {
        // An earlier handler may have destroyed this component. The bound function holds a bare
        // pointer and can't tell, so the reference kept beside it is checked just before the call.
        if (handler.first) Guarded(handler.first.Get(), [&] { handler.second(event); });
    }
}

void UiEvents::SendUpwards(const Ref<SceneObject>& start, UiEventType type, const PointerEvent& event) {
    // Only that one object hears it; the event does not travel on to those above. When none is
    // found, the target is empty and `Send` does nothing.
    Send(FindHandler(start, type), type, event);
}

}  // namespace Engine
