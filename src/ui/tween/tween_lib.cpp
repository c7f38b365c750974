/*
 * Builds routines that animate a property frame by frame. Each public function wraps its property
 * in a small setter, and `FollowValue` or `FollowTime` turns the clock into a curve value or a
 * share of time before `Tween` runs the steps. Functions given all their values return that
 * routine directly, with lambdas that capture by copy. Those that must read a start value are
 * coroutines themselves, so their lambdas can refer to locals that live in the waiting coroutine's
 * frame.
 */
#include "ui/tween/tween_lib.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/extensions/animation_extensions.h"

namespace Orvane::Animation::TweenLib {
namespace {

AnimationCurve GetAnimationCurve(const Curve& curve) {
    return curve ? *curve : AnimationCurve::Linear(0, 0, 1, 1);
}

// Returns a copy with one component replaced: {1, 2, 3} with `Axis::Y` and 5 gives {1, 5, 3}. An
// axis outside the enum changes nothing.
Vector3 Set(Vector3 v, Axis axis, float value) {
    if (axis >= Axis::X && axis <= Axis::Z) v[static_cast<int>(axis)] = value;
    return v;
}

/// Gives `apply` the curve's value at every step.
Routine FollowValue(const Curve& curve, std::function<void(float)> apply, float speed = 1.0f) {
    // The lambda owns its copy of the curve and of `apply`, because it runs on after this function
    // has returned and its parameters are gone.
    return Tween([shape = GetAnimationCurve(curve), apply](float clock) { apply(shape.Evaluate(clock)); },
                 curve, speed);
}

/// Gives `apply` the share of the curve's length that has passed.
Routine FollowTime(const Curve& curve, std::function<void(float)> apply) {
    const float length = AnimationExtensions::GetDuration(GetAnimationCurve(curve));
    // A length of 2 gives 0.25 at clock 0.5. The comparison makes the last step exactly 1, and
    // also keeps a curve of zero length from dividing by zero.
    return Tween([length, apply](float clock) { apply(clock < length ? clock / length : 1.0f); }, curve);
}

Vector3 PositionIn(const Transform& t, Space space) {
    return space == Space::Self ? t.LocalPosition() : t.Position();
}

void SetPositionIn(Transform& t, Space space, Vector3 position) {
    space == Space::Self ? t.SetLocalPosition(position) : t.SetPosition(position);
}

Quaternion RotationIn(const Transform& t, Space space) {
    return space == Space::Self ? t.LocalRotation() : t.Rotation();
}

void SetRotationIn(Transform& t, Space space, Quaternion rotation) {
    space == Space::Self ? t.SetLocalRotation(rotation) : t.SetRotation(rotation);
}

}  // namespace

Routine Tween(TweenAction action, Curve curve, float speed) {
    const float duration = AnimationExtensions::GetDuration(GetAnimationCurve(curve));
    // With a duration of 1 and frames of 0.4, the action gets 0, 0.4 and 0.8, then 1 from the call
    // after the loop instead of 1.2. A speed of 2 halves the time; the speed must be positive, or
    // the clock never reaches the duration. A zero duration skips the loop and leaves just the
    // final call.
    for (float clock = 0.0f; clock < duration;) {
        action(clock);
        clock += Time::Delta() * speed;
        co_await NextFrame();
    }
    action(duration);
}

Routine ChangeCameraFieldOfView(Ref<Camera> camera, float currentValue, float targetValue, Curve curve) {
    return FollowValue(curve, [=](float c) { camera->fieldOfView = Lerp(currentValue, targetValue, c); });
}

Routine ChangeCameraSize(Ref<Camera> camera, float currentValue, float targetValue, Curve curve) {
    return FollowValue(curve,
                       [=](float c) { camera->orthographicSize = Lerp(currentValue, targetValue, c); });
}

Routine ChangeColor(Ref<Image> image, Color baseColor, Color targetColor, Curve curve) {
    return FollowValue(curve, [=](float c) { image->color = Lerp(baseColor, targetColor, c); });
}

Routine ChangeColor(Ref<SpriteRenderer> sprite, Color baseColor, Color targetColor, Curve curve) {
    return FollowValue(curve, [=](float c) { sprite->color = Lerp(baseColor, targetColor, c); });
}

Routine SetShaderFloat(std::shared_ptr<Material> m, int propertyID, float baseValue, float targetValue,
                       Curve curve) {
    // This function is not a coroutine, so a null material throws at the call itself and not at
    // the routine's first step.
    if (!m) ThrowMissingReference();
    return FollowValue(curve, [=](float c) { m->SetFloat(propertyID, Lerp(baseValue, targetValue, c)); });
}

Routine Scale(Ref<Transform> t, Vector3 initialScale, Vector3 targetScale, Curve curve) {
    return FollowValue(curve, [=](float c) { t->SetLocalScale(Lerp(initialScale, targetScale, c)); });
}

Routine Resize(Ref<RectTransform> t, Vector2 size, Curve curve) {
    const Vector2 start = t->SizeDelta();
    co_await FollowValue(curve, [&](float c) { t->SetSizeDelta(Lerp(start, size, c)); });
}

Routine Rotate(Ref<Transform> t, Vector3 axis, float angle, Space relativeTo, Curve curve) {
    return FollowTime(curve, [=, turned = 0.0f](float share) mutable {
        // Applies only the part of the angle not yet turned, so rotation that other code adds in
        // between is kept. For 90 degrees, shares of 0.25 and then 0.5 turn by 22.5 each time.
        const Quaternion turn = AngleAxis(share * angle - turned, axis);
        const Quaternion now = RotationIn(*t, relativeTo);
        // Multiplying on the right turns about the object's own axes, on the left about the fixed
        // outer ones.
        SetRotationIn(*t, relativeTo, relativeTo == Space::Self ? now * turn : turn * now);
        turned = share * angle;
    });
}

Routine Rotate(Ref<Transform> t, Quaternion rotation, Space relativeTo, Curve curve) {
    const AnimationCurve shape = GetAnimationCurve(curve);
    const Quaternion start = RotationIn(*t, relativeTo);
    co_await FollowTime(curve, [&](float share) {
        // The share is the time at which the curve is read: halfway through a curve of two
        // seconds, it is evaluated at 0.5, not at 1.
        SetRotationIn(*t, relativeTo, Slerp(start, rotation, shape.Evaluate(share)));
    });
}

Routine AbsoluteRotate(Ref<Transform> t, Vector3 axis, float angle, Curve curve) {
    return FollowValue(curve, [=](float c) { t->SetRotation(AngleAxis(angle * c, axis)); });
}

Routine Scale(Ref<Transform> t, Curve curve) {
    return Scale(t, Vector3(1.0f), curve);
}

Routine Scale(Ref<Transform> t, Vector3 baseScale, Curve curve) {
    return FollowValue(curve, [=](float c) { t->SetLocalScale(baseScale * c); });
}

Routine Scale(Ref<Transform> t, float baseScale, Axis axis, Curve curve) {
    // Reads the scale again at every step, so changes made meanwhile to the other two axes
    // survive.
    return FollowValue(curve, [=](float c) { t->SetLocalScale(Set(t->LocalScale(), axis, baseScale * c)); });
}

Routine Translate(Ref<Transform> t, Vector3 translationVector, Curve curve, Space space) {
    // The offset is added to the position as it is, without being turned by the object's own
    // rotation.
    co_await TranslateTo(t, PositionIn(*t, space) + translationVector, curve, space);
}

Routine TranslateTo(Ref<Transform> t, Vector3 targetPosition, Curve curve, Space space, float speed) {
    const Vector3 start = PositionIn(*t, space);
    co_await FollowValue(
        curve, [&](float c) { SetPositionIn(*t, space, LerpUnclamped(start, targetPosition, c)); }, speed);
}

Routine TranslateTo(Ref<Transform> t, Ref<Transform> targetTransform, Curve curve) {
    const Vector3 start = t->Position();
    co_await FollowValue(
        curve, [&](float c) { t->SetPosition(LerpUnclamped(start, targetTransform->Position(), c)); });
}

Routine TranslateTo(Ref<RectTransform> t, Vector2 targetAnchoredPosition, Curve curve) {
    const Vector2 start = t->AnchoredPosition();
    co_await FollowValue(
        curve, [&](float c) { t->SetAnchoredPosition(LerpUnclamped(start, targetAnchoredPosition, c)); });
}

Routine SetUIAlpha(Ref<Graphic> g, Curve curve) {
    const Color start = g->color;
    // Red, green and blue are written back from the start colour each time, so a colour change
    // made during the routine is lost.
    co_await FollowValue(curve, [&](float c) { g->color = {start.r, start.g, start.b, c}; });
}

Routine SetUIAlpha(Ref<SceneObject> o, Curve curve) {
    Ref<CanvasGroup> group = o->GetComponent<CanvasGroup>();
    if (!group) group = o->AddComponent<CanvasGroup>();
    co_await FollowValue(curve, [&](float c) { group->alpha = c; });
}

Routine Fill(Ref<Image> i, Curve curve) {
    return FollowValue(curve, [=](float c) { i->SetFillAmount(c); });
}

}  // namespace Orvane::Animation::TweenLib
