/*
 * Works on a transform's children and on the edges of UI rectangles. DeparentChildren and Reparent
 * form a pair: the list returned by the first can be handed to the second to put the children
 * back. The edge setters return the rectangle, so calls can be chained.
 */
#include "foundation/extensions/transform_extensions.h"

namespace Orvane::TransformExtensions {

void ClearChildren(Transform& transform) {
    for (int i = transform.ChildCount() - 1; i >= 0; --i) transform.Child(i).GetObject().Destroy();
}

std::string GetPath(const Transform& transform) {
    return transform.GetObject().Describe();
}

std::vector<Ref<Transform>> DeparentChildren(Transform& transform) {
    // The loop needs its own copy, because SetParent takes children out of the list that
    // Children() shows.
    std::vector<Ref<Transform>> children(transform.Children().begin(), transform.Children().end());
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        (*child)->SetParent(transform.Parent());
    return children;
}

void Reparent(Transform& transform, const std::vector<Ref<Transform>>& children) {
    for (const Ref<Transform>& child : children) child->SetParent(transform);
}

// Sets the object itself first, then recurses into each child, so the whole subtree ends up on one
// layer.
void SetLayer(Transform& transform, int layer) {
    transform.GetObject().SetLayer(layer);
    for (Transform* child : transform.Children()) SetLayer(*child, layer);
}

RectTransform& SetLeft(RectTransform& rect, float left) {
    rect.SetOffsetMin({left, rect.OffsetMin().y});
    return rect;
}

RectTransform& SetRight(RectTransform& rect, float right) {
    // The upper offsets point outwards, so an inset of 10 is stored as -10; SetTop does the same.
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
    return rect;
}

RectTransform& SetTop(RectTransform& rect, float top) {
    rect.SetOffsetMax({rect.OffsetMax().x, -top});
    return rect;
}

RectTransform& SetBottom(RectTransform& rect, float bottom) {
    rect.SetOffsetMin({rect.OffsetMin().x, bottom});
    return rect;
}

void CopyFrom(RectTransform& rect, const RectTransform& source) {
    rect.SetPivot(source.Pivot());
    rect.SetAnchorMin(source.AnchorMin());
    rect.SetAnchorMax(source.AnchorMax());
    rect.SetPosition(source.Position());
    rect.SetSizeDelta(source.SizeDelta());
}

}  // namespace Orvane::TransformExtensions
