#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/scene/transform.h"

namespace Engine {

/// A rectangle anchored in its parent's. Its local position and its anchored position always agree.
class RectTransform final : public Transform {
public:
    static void Reflect(Type<RectTransform>& type);

    // The anchors are fractions of the parent's rectangle, the pivot a fraction of this one.
    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    /// The same with the local z.
    Vector3 AnchoredPosition3D() const { return {anchoredPosition, LocalPosition().z}; }
    /// The size, less the distance between the anchors.
    Vector2 SizeDelta() const { return sizeDelta; }
    /// From the lower left anchor to the lower left corner.
    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    /// From the upper right anchor to the upper right corner.
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    Vector2 Size() const { return area.Size(); }

    void SetAnchorMin(Vector2 value) { Change(anchorMin, value); }
    void SetAnchorMax(Vector2 value) { Change(anchorMax, value); }
    void SetPivot(Vector2 value) { Change(pivot, value); }
    void SetAnchoredPosition(Vector2 value) { Change(anchoredPosition, value); }
    void SetAnchoredPosition3D(Vector3 value);
    void SetSizeDelta(Vector2 value) { Change(sizeDelta, value); }
    void SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vector2 value) { SetOffsets(OffsetMin(), value); }
    /// Sets the size that it has now, whatever the anchors.
    void SetSize(Vector2 size) { SetSizeDelta(sizeDelta + size - Size()); }
    void SetLocalPosition(Vector3 position) override;

    /// The rectangle in its own space, where the pivot is the origin.
    const Rect& LocalRect() const { return area; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

private:
    void FollowParent() override;
    void Change(Vector2& property, Vector2 value);
    void SetOffsets(Vector2 min, Vector2 max);
    /// The rectangle between the anchors, in the parent's space.
    Rect AnchorRect() const;

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f};
    Rect area{-50.0f, -50.0f, 100.0f, 100.0f};
};

}  // namespace Engine
