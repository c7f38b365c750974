#pragma once

#include "engine/core/errors.h"
#include "engine/scene/component.h"

namespace Engine {

/// Calls `tell` with each enabled `Listener` on a collider's object, and then on its body's object.
template <class Listener, class ColliderType, class Message>
void Notify(ColliderType& collider, const Message& tell) {
    const auto tellAllOn = [&](const SceneObject& object) {
        // By index, because a listener may add components.
        for (std::size_t i = 0, count = object.Components().size(); i < count; ++i) {
            Component& component = *object.Components()[i];
            auto* listener = dynamic_cast<Listener*>(&component);
            if (listener && component.IsActiveAndEnabled()) Guarded(&component, [&] { tell(*listener); });
        }
    };
    const auto body = collider.AttachedBody();
    tellAllOn(collider.GetObject());
    if (body && &body->GetObject() != &collider.GetObject()) tellAllOn(body->GetObject());
}

}  // namespace Engine
