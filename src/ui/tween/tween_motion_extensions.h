#pragma once

#include "engine/animation/gradient.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/tweens.h"
#include "foundation/orvane.h"
#include "ui/tween/tween_screen_direction.h"

/// Slides through the edges of the canvas, which throw for a rectangle that has none above it, and gradients.
namespace Orvane::Animation::Tweening::TweenMotionExtensions {

/// Shows the object, slides it out, and leaves it inactive in the place that it came from.
Tween TweenMoveOutOfScreen(const Ref<RectTransform>& t, TweenScreenDirection direction, float duration,
                           bool snapping = false);
/// Shows the object and slides it from behind the edge to where it is now.
Tween TweenMoveInScreen(const Ref<RectTransform>& t, TweenScreenDirection direction, float duration,
                        bool snapping = false);
/// The same, but the place behind the edge is found only when the sequence runs. `mainTween` becomes the
/// slide.
Sequence TweenMoveInScreenForSequence(const Ref<RectTransform>& t, TweenScreenDirection direction,
                                      float duration, Tween& mainTween, bool snapping = false);

/// The anchored position at which the rectangle lies just outside that edge, whatever its pivot and scale.
Vector3 GetOutOfScreenAnchoredPosition(const Ref<RectTransform>& t, TweenScreenDirection direction);

Tween TweenGradient(const Ref<Graphic>& target, const Gradient& g, float duration);
Tween TweenGradient(const Ref<SpriteRenderer>& target, const Gradient& g, float duration);

}  // namespace Orvane::Animation::Tweening::TweenMotionExtensions
