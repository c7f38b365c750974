/*
 * Sums random offsets from the running shakes and applies them once a frame. Each RunShake routine
 * adds to m_CurrentShakeTranslation; LateUpdate then moves the object, or shifts the camera's
 * projection, and keeps the sum as m_PreviousShakeTranslation so that it can be taken back. The
 * last routine to end, or StopShaking, calls ResetPosition.
 */
#include "ui/motion/shaker.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"

namespace Orvane::UI::Widgets {

void Shaker::Reflect(Type<Shaker>& type) {
    type.Field("m_Strength", &Shaker::m_Strength);
    type.Field("m_Duration", &Shaker::m_Duration);
    type.Field("m_StrengthCurve", &Shaker::m_StrengthCurve);
    type.Field("m_AdditiveShakes", &Shaker::m_AdditiveShakes);
    type.Field("m_UseProjectionMatrix", &Shaker::m_UseProjectionMatrix);
    type.State("m_ShakesInProgress", &Shaker::m_ShakesInProgress);
    type.Method("SimpleShake", &Shaker::SimpleShake);
    type.Method("ResetPosition", &Shaker::ResetPosition);
}

void Shaker::Shake(std::optional<float> duration, std::optional<float> strength,
                   std::optional<AnimationCurve> strengthCurve, std::optional<bool> additiveShakes) {
    if (!additiveShakes.value_or(m_AdditiveShakes)) StopShaking();
    StartRoutine(RunShake(duration.value_or(m_Duration), strength.value_or(m_Strength),
                          strengthCurve.value_or(m_StrengthCurve)));
}

void Shaker::ResetPosition() {
    if (ShakesView()) {
        m_Camera->ResetProjectionMatrix();
    } else {
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() - m_PreviousShakeTranslation);
    }
    m_CurrentShakeTranslation = m_PreviousShakeTranslation = {};
}

void Shaker::OffsetCameraObliqueness(Camera& camera, float xOffset, float yOffset) {
    const float height = 2.0f * camera.nearClip * std::tan(camera.fieldOfView * DEGREES_TO_RADIANS / 2.0f);
    const float width = height * camera.Aspect();
    Matrix4 projection = camera.ProjectionMatrix();
    // These are the off-centre terms of a perspective matrix. They are overwritten, so repeated
    // calls don't add up. With a near plane 0.4 high, a yOffset of 0.01 gives 2 * 0.01 / 0.4 =
    // 0.05.
    projection[2][0] = 2.0f * xOffset / width;
    projection[2][1] = 2.0f * yOffset / height;
    camera.SetProjectionMatrix(projection);
}

void Shaker::Awake() {
    m_Camera = GetComponent<Camera>();
}

void Shaker::LateUpdate() {
    if (m_CurrentShakeTranslation == Vector3()) return;
    if (ShakesView()) {
        const Vector3 offset = m_CurrentShakeTranslation * CAMERA_TRANSLATION_DAMPING_FACTOR;
        OffsetCameraObliqueness(*m_Camera, offset.x, offset.y);
    } else {
        // The last offset is still in the position, so only the difference is added: going from 3
        // to 5 moves by 2. Movement from elsewhere is kept.
        const Vector3 step = m_CurrentShakeTranslation - m_PreviousShakeTranslation;
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + step);
    }
    m_PreviousShakeTranslation = std::exchange(m_CurrentShakeTranslation, {});
}

Routine Shaker::RunShake(float duration, float strength, AnimationCurve strengthCurve) {
    ++m_ShakesInProgress;
    for (float clock = 0.0f; clock < duration;) {
        const float reach = strength * strengthCurve.Evaluate(clock / duration);
        // Added, not assigned, so that simultaneous shakes sum up. Halfway through a default shake
        // the reach is 50 * 0.5 = 25, which gives each axis up to 12.5 either way.
        m_CurrentShakeTranslation.x += (Random::Fraction() - 0.5f) * reach;
        m_CurrentShakeTranslation.y += (Random::Fraction() - 0.5f) * reach;
        clock += Time::Delta();
        co_await NextFrame();
    }
    if (--m_ShakesInProgress == 0) ResetPosition();
}

void Shaker::StopShaking() {
    if (m_ShakesInProgress == 0) return;
    // The stopped routines don't get to their own decrement, so the count is cleared here.
    m_ShakesInProgress = 0;
    StopAllRoutines();
    ResetPosition();
}

}  // namespace Orvane::UI::Widgets
