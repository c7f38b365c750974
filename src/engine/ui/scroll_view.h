#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

/// Lets a finger drag and fling `content` up and down in its parent. It springs back when pulled past an end.
class ScrollView : public Component, public DragHandler {
public:
    static void Reflect(Type<ScrollView>& type);

    /// How far the content is scrolled from its top.
    float Offset() const;
    void SetOffset(float offset);
    /// The offset at the far end.
    float MaxOffset() const;

    void OnInitializePotentialDrag(const PointerEvent&) override { velocity = 0.0f; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragging = false; }

    Ref<RectTransform> content;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    RectTransform& Viewport() const;
    float Clamped(float offset) const;
    /// The offset that grows by as much as a finger at that position has scrolled.
    float FingerOffset(Vector2 position) const;

    float grip = 0.0f;  ///< The offset less the finger's, when the drag began.
    float lastOffset = 0.0f;
    float velocity = 0.0f;  ///< Units a second.
    bool isDragging = false;
};

}  // namespace Engine
