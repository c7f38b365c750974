#pragma once

#include <string>
#include <vector>

#include "engine/scene/rect_transform.h"
#include "foundation/orvane.h"

namespace Orvane::TransformExtensions {

/// The children go at the end of the frame.
void ClearChildren(Transform& transform);
/// As in "/Level/Segment/End".
std::string GetPath(const Transform& transform);
/// Hands the children to its own parent, and returns them in their former order. They stay where they are.
std::vector<Ref<Transform>> DeparentChildren(Transform& transform);
void Reparent(Transform& transform, const std::vector<Ref<Transform>>& children);
/// Also for everything below it.
void SetLayer(Transform& transform, int layer);

// Each sets how far that edge lies inside its anchor.
RectTransform& SetLeft(RectTransform& rect, float left);
RectTransform& SetRight(RectTransform& rect, float right);
RectTransform& SetTop(RectTransform& rect, float top);
RectTransform& SetBottom(RectTransform& rect, float bottom);

/// Takes the pivot, anchors, world position and size delta of `source`.
void CopyFrom(RectTransform& rect, const RectTransform& source);

}  // namespace Orvane::TransformExtensions
