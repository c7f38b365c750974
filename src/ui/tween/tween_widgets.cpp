/*
 * Components that scale, punch or shake their own transform. The base class calls Launch both on
 * enabling and at start, so each Launch has to bear being run twice in a row. Before a new tween
 * starts, the old ones on the transform are killed and the rest value is put back, which keeps
 * repeated plays from adding up. Since the kill goes by transform, two of these on one object cut
 * each other short.
 */
#include "ui/tween/tween_widgets.h"

namespace Orvane::Animation::TweenWidgets {

void TweenAppear::Reflect(Type<TweenAppear>& type) {
    type.Field("m_Duration", &TweenAppear::m_Duration);
    type.Field("m_Delay", &TweenAppear::m_Delay);
    type.Field("m_ScaleToReach", &TweenAppear::m_ScaleToReach);
    type.Method("SetDuration", &TweenAppear::SetDuration);
    type.Method("SetDelay", &TweenAppear::SetDelay);
}

void TweenAppear::Launch() {
    Tweens::Kill(GetTransform());
    // The object stays at zero scale throughout the delay, and a second launch starts the delay
    // again.
    GetTransform().SetLocalScale({});
    Tweens::Scale(GetTransform(), m_ScaleToReach, m_Duration).SetEase(Ease::OutBack).SetDelay(m_Delay);
}

void TweenPunchScale::Reflect(Type<TweenPunchScale>& type) {
    type.Field("xPunchValue", &TweenPunchScale::xPunchValue);
    type.Field("yPunchValue", &TweenPunchScale::yPunchValue);
    type.Field("zPunchValue", &TweenPunchScale::zPunchValue);
    type.Field("duration", &TweenPunchScale::duration);
    type.Field("vibrato", &TweenPunchScale::vibrato);
    type.Field("elasticity", &TweenPunchScale::elasticity);
    type.Field("launchAtStart", &TweenPunchScale::launchAtStart);
    type.Field("loop", &TweenPunchScale::loop);
    type.Field("delayBetweenAnimation", &TweenPunchScale::delayBetweenAnimation);
    type.Field("delayAtStart", &TweenPunchScale::delayAtStart);
    type.Field("originalScale", &TweenPunchScale::originalScale);
    type.Method("PunchScale", &TweenPunchScale::PunchScale);
}

void TweenPunchScale::PunchScale() {
    Transform& transform = GetTransform();
    // This has to come before the kill, which ends the punch that it asks about. If a running
    // punch had brought a scale of 1 to 1.4, reading it now would make 1.4 the rest scale, and
    // each early repeat could shift it further.
    if (!punch.IsAlive()) originalScale = transform.LocalScale();
    Tweens::Kill(transform);
    transform.SetLocalScale(originalScale);
    const Vector3 reach = originalScale * Vector3(xPunchValue, yPunchValue, zPunchValue);
    punch = Tweens::PunchScale(transform, reach, duration, vibrato, elasticity);
    // Read at every punch, so clearing `loop` still lets the call already pending through. With a
    // duration of 0.5 and a delay of 2, the object rests for 1.5 seconds between punches.
    if (loop) PunchAfter(delayBetweenAnimation);
}

void TweenPunchScale::Launch() {
    if (launchAtStart) PunchAfter(delayAtStart);
}

void TweenPunchScale::PunchAfter(float seconds) {
    // Keeps at most one call pending, though Launch runs twice and PunchScale can be called by
    // hand in the middle of a loop.
    CancelCalls("PunchScale");
    CallLater("PunchScale", seconds);
}

void TweenShake::Reflect(Type<TweenShake>& type) {
    type.Field("xShakeValue", &TweenShake::xShakeValue);
    type.Field("yShakeValue", &TweenShake::yShakeValue);
    type.Field("zShakeValue", &TweenShake::zShakeValue);
    type.Field("duration", &TweenShake::duration);
    type.Field("vibrato", &TweenShake::vibrato);
    type.Field("randomness", &TweenShake::randomness);
    type.Field("launchAtStart", &TweenShake::launchAtStart);
    type.Field("stop", &TweenShake::stop);
}

void TweenShakePosition::Reflect(Type<TweenShakePosition>& type) {
    type.Base<TweenShake>();
    type.Field("originalPosition", &TweenShakePosition::originalPosition);
    type.Method("Shake", &TweenShakePosition::Shake);
}

void TweenShakePosition::Shake() {
    // Tested before the kill, so a shake that is already running plays to its end.
    if (stop) return;
    Tweens::Kill(GetTransform());
    GetTransform().SetLocalPosition(originalPosition);
    Tweens::ShakePosition(GetTransform(), duration, Settings(/*fadeOut=*/true));
}

void TweenShakePosition::Launch() {
    // Overwrites whatever was stored in the field. An object that is moved after launch jumps back
    // to this place at its next shake.
    originalPosition = GetTransform().LocalPosition();
    if (launchAtStart) Shake();
}

void TweenShakeRotation::Reflect(Type<TweenShakeRotation>& type) {
    type.Base<TweenShake>();
    type.Field("unscaledTime", &TweenShakeRotation::unscaledTime);
    type.Field("originalRotation", &TweenShakeRotation::originalRotation);
    type.Method("ShakeRotation", &TweenShakeRotation::ShakeRotation);
}

void TweenShakeRotation::ShakeRotation() {
    if (stop) return;
    Tweens::Kill(GetTransform());
    GetTransform().SetLocalRotation(originalRotation);
    Tweens::ShakeRotation(GetTransform(), duration, Settings(/*fadeOut=*/false))
        .SetUnscaledTime(unscaledTime);
}

void TweenShakeRotation::Launch() {
    originalRotation = GetTransform().LocalRotation();
    if (launchAtStart) ShakeRotation();
}

}  // namespace Orvane::Animation::TweenWidgets
