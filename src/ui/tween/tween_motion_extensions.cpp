/*
 * Builds slides between a rectangle's place and a spot just beyond one canvas edge, and tints
 * driven by a gradient. A direction becomes an inward unit vector, which gives the axis and the
 * sign for a target in world space. That target becomes an anchored position by putting the
 * rectangle there for a moment and reading it back. The slides share one helper, which activates
 * the object when the tween starts.
 */
#include "ui/tween/tween_motion_extensions.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Orvane::Animation::Tweening::TweenMotionExtensions {
namespace {

/// Points from the edge back into the screen.
Vector2 GetVector2(TweenScreenDirection direction) {
    switch (direction) {
        case TweenScreenDirection::Left:
            return {1, 0};
        case TweenScreenDirection::Right:
            return {-1, 0};
        case TweenScreenDirection::Up:
            return {0, -1};
        case TweenScreenDirection::Down:
            return {0, 1};
    }
    // A value outside the enumeration gives the zero vector, which GetOutOfScreenAnchoredPosition
    // takes as "stay where you are".
    return {};
}

Vector3 OutOfScreenWorldPosition(const RectTransform& rect, Vector2 inwards) {
    const Ref<Canvas> canvas = rect.GetComponentInParent<Canvas>();
    if (!canvas) throw std::invalid_argument("[TweenMotionExtensions] No canvas above " + rect.Describe());
    const RectTransform& frame = canvas->GetRect();

    const int axis = inwards.x != 0.0f ? 0 : 1;
    const float centre = frame.TransformPoint(Vector3(frame.LocalRect().Center(), 0.0f))[axis];
    const float half = frame.Size()[axis] * frame.WorldScale()[axis] / 2.0f;
    const float size = rect.Size()[axis] * rect.WorldScale()[axis];
    // The part of the rectangle on the inward side of its pivot, which must clear the edge too. On
    // a canvas 1000 wide centred at 0, a rectangle 200 wide with pivot 0.25 leaves to the left at
    // -(500 + 200 * 0.75) = -650, so its right side touches -500.
    const float trailingShare = inwards[axis] < 0.0f ? rect.Pivot()[axis] : 1.0f - rect.Pivot()[axis];

    Vector3 position = rect.Position();
    position[axis] = centre - inwards[axis] * (half + size * trailingShare);
    return position;
}

Tween Slide(const Ref<RectTransform>& t, std::optional<Vector2> from, Vector2 to, float duration,
            bool snapping) {
    return Tweens::MoveAnchored(t, to, duration, snapping, from).OnStart(t.Get(), [t] {
        t->GetObject().SetActive(true);
    });
}

template <class Tinted>
Tween RunGradient(const Ref<Tinted>& target, const Gradient& gradient, float duration) {
    // The tweened number is the place in the gradient, from 0 to 1, so the target's present colour
    // plays no part. The setter holds its own copy of the gradient, because it runs long after the
    // caller's reference may have ended.
    return Tweens::To(
        *target, [] { return 0.0f; }, [=](float time) { target->color = gradient.Evaluate(time); }, 1.0f,
        duration);
}

}  // namespace

Tween TweenMoveOutOfScreen(const Ref<RectTransform>& t, TweenScreenDirection direction, float duration,
                           bool snapping) {
    // Must be read before the slide moves the rectangle. A call in the middle of another slide
    // would take that halfway place as home.
    const Vector3 home = t->Position();
    return Slide(t, {}, GetOutOfScreenAnchoredPosition(t, direction), duration, snapping)
        .OnComplete(t.Get(), [=] {
            t->GetObject().SetActive(false);
            t->SetPosition(home);
        });
}

Tween TweenMoveInScreen(const Ref<RectTransform>& t, TweenScreenDirection direction, float duration,
                        bool snapping) {
    const Vector2 outside = GetOutOfScreenAnchoredPosition(t, direction);
    return Slide(t, outside, t->AnchoredPosition(), duration, snapping);
}

Sequence TweenMoveInScreenForSequence(const Ref<RectTransform>& t, TweenScreenDirection direction,
                                      float duration, Tween& mainTween, bool snapping) {
    // The goal is read now, while the rectangle still rests at it. The jump outside is a callback
    // placed ahead of the slide, so it happens only when the sequence gets there.
    mainTween = Slide(t, {}, t->AnchoredPosition(), duration, snapping);
    return Sequence()
        .AppendCallback(t.Get(),
                        [=] { t->SetAnchoredPosition3D(GetOutOfScreenAnchoredPosition(t, direction)); })
        .Append(mainTween);
}

Vector3 GetOutOfScreenAnchoredPosition(const Ref<RectTransform>& t, TweenScreenDirection direction) {
    const Vector3 home = t->AnchoredPosition3D();
    const Vector2 inwards = GetVector2(direction);
    if (inwards == Vector2()) return home;

    // The engine converts from world to anchored coordinates here, whatever the anchors and
    // parents are. The argument is worked out first, so a missing canvas throws before the
    // rectangle has moved.
    t->SetPosition(OutOfScreenWorldPosition(*t, inwards));
    const Vector3 outside = t->AnchoredPosition3D();
    t->SetAnchoredPosition3D(home);
    return outside;
}

Tween TweenGradient(const Ref<Graphic>& target, const Gradient& g, float duration) {
    return RunGradient(target, g, duration);
}

Tween TweenGradient(const Ref<SpriteRenderer>& target, const Gradient& g, float duration) {
    return RunGradient(target, g, duration);
}

}  // namespace Orvane::Animation::Tweening::TweenMotionExtensions
