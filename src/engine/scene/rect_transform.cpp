/*
 * Keeps a rectangle's layout in step with its parent's. Anchors, pivot, size delta and anchored
 * position are the source values, from which FollowParent derives the local position and the area.
 * The setters for these values lead there through Change or SetOffsets, and a changed area is
 * passed on to the children. Setting the local position goes the other way and recomputes the
 * anchored position.
 */
#include "engine/scene/rect_transform.h"

#include "engine/reflect/type.h"

namespace Engine {
namespace {

void SetAnchor(RectTransform& rect, Vector2 anchor) {
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
}

/// Left, bottom, right, top.
Vector4 Margins(const RectTransform& rect) {
    // Margins count inwards: an upper right offset of (-10, -5) is a right margin of 10 and a top
    // margin of 5.
    return {rect.OffsetMin(), -rect.OffsetMax()};
}

void Stretch(RectTransform& rect, Vector4 margins) {
    rect.SetAnchorMin(Vector2(0.0f));
    rect.SetAnchorMax(Vector2(1.0f));
    rect.SetOffsetMin({margins.x, margins.y});
    rect.SetOffsetMax({-margins.z, -margins.w});
}

}  // namespace

void RectTransform::Reflect(Type<RectTransform>& type) {
    type.Base<Transform>();
    type.Field("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    type.Field("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    type.Field("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    type.Field("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    type.Field("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    type.State("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin);
    type.State("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax);
    type.State("size", &RectTransform::Size, &RectTransform::SetSize);
    type.State("anchor", &RectTransform::AnchorMin, &SetAnchor);
    type.State("stretch", &Margins, &Stretch);
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    // Sets only z, through the base class, so that the anchored position stays untouched.
    // FollowParent then keeps this z when x and y move.
    Transform::SetLocalPosition({Vector2(LocalPosition()), value.z});
    SetAnchoredPosition(value);
}

void RectTransform::SetLocalPosition(Vector3 position) {
    const Rect anchors = AnchorRect();
    anchoredPosition = Vector2(position) - (anchors.Min() + anchors.Size() * pivot);
    Transform::SetLocalPosition(position);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = area.Min();
    const Vector2 max = area.Max();
    return {TransformPoint({min.x, min.y, 0.0f}), TransformPoint({min.x, max.y, 0.0f}),
            TransformPoint({max.x, max.y, 0.0f}), TransformPoint({max.x, min.y, 0.0f})};
}

void RectTransform::FollowParent() {
    const Rect anchors = AnchorRect();
    const Vector3 position(anchors.Min() + anchors.Size() * pivot + anchoredPosition, LocalPosition().z);
    if (position != LocalPosition()) Transform::SetLocalPosition(position);

    // In a 200 by 100 parent with anchors (0, 0) and (1, 1), a size delta of (-20, -20) gives 180
    // by 80. With the pivot at 0.5, the area then starts at (-90, -40).
    const Vector2 size = anchors.Size() + sizeDelta;
    const Rect newArea{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // Children depend on the area alone, so a mere move does not reach them.
    if (std::exchange(area, newArea) != newArea) LetChildrenFollow();
}

void RectTransform::Change(Vector2& property, Vector2 value) {
    if (std::exchange(property, value) != value) FollowParent();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // Offsets (10, 10) and (-10, -10) give a size delta of (-20, -20) and, with the pivot at 0.5,
    // an anchored position of (0, 0).
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
    FollowParent();
}

Rect RectTransform::AnchorRect() const {
    const auto* holder = dynamic_cast<const RectTransform*>(Parent().Get());
    // Without a rectangle as parent, the anchors have no effect.
    if (!holder) return {};
    const Rect& outer = holder->area;
    return Rect::FromCorners(outer.Min() + outer.Size() * anchorMin, outer.Min() + outer.Size() * anchorMax);
}

}  // namespace Engine
