#pragma once

#include <vector>

#include "engine/ui/pointer_handlers.h"

namespace Engine {

/// Follows one finger from press to release, and sends its events.
class Pointer {
public:
    explicit Pointer(int id) { event.pointerId = id; }

    const PointerEvent& State() const { return event; }
    bool IsDown() const { return isDown; }

    /// Puts it at a position, entering and leaving whatever lies there now.
    void MoveTo(Vector2 position, Vector2 delta);
    void Press();
    void Drag();
    void Release();
    /// Ends the touch as if it had slid off everything first, so that nothing is clicked.
    void Cancel();

private:
    void Hover(const Ref<SceneObject>& object);

    PointerEvent event;
    std::vector<Ref<SceneObject>> hovered;  ///< The object under it and all above that one.
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool isDown = false;
    bool isDragging = false;
};

}  // namespace Engine
