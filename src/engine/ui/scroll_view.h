#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

/// Lets a finger drag and fling `content` inside its parent. It springs back when pulled past an end.
class ScrollView : public Component, public DragHandler {
public:
    static void Reflect(Type<ScrollView>& type);

    /// How far the content is scrolled from its top left, rightwards and downwards.
    Vector2 Offset() const;
    void SetOffset(Vector2 offset);
    /// The offset at the far end.
    Vector2 MaxOffset() const;

    void OnInitializePotentialDrag(const PointerEvent&) override { velocity = {}; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragging = false; }

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    RectTransform& Viewport() const;
    Vector2 Clamped(Vector2 offset) const;
    /// The offset that grows by as much as a finger at that position has scrolled.
    Vector2 FingerOffset(Vector2 position) const;

    Vector2 grip;  ///< The offset less the finger's, when the drag began.
    Vector2 lastOffset;
    Vector2 velocity;  ///< Units a second.
    bool isDragging = false;
};

}  // namespace Engine
