/*
 * Adds a random, fading jolt to a transform's local position each frame until the timer runs out.
 */
#include "game/camera/screen_shake.h"

#include "engine/core/random.h"

namespace Tollan {

void ScreenShake::Reflect(Type<ScreenShake>& type) {
    type.Field("cameraTransform", &ScreenShake::cameraTransform);
    type.Field("intensity", &ScreenShake::intensity);
    type.State("duration", &ScreenShake::duration);
    type.State("timer", &ScreenShake::timer);
    type.State("shakeOffset", &ScreenShake::shakeOffset);
    type.Method("Shake", &ScreenShake::Shake);
    type.Method("SetCamera", &ScreenShake::SetCamera);
}

void ScreenShake::Shake(float newIntensity, float seconds) {
    intensity = newIntensity;
    duration = timer = seconds;
}

void ScreenShake::Update() {
    // Also ends a shake of zero seconds before `duration` is used as a range.
    if (timer <= 0.0f) return;
    timer -= Time::Delta();
    // The factor compounds: in a shake of one second with frames of 0.1, two frames leave 0.9 *
    // 0.8 = 0.72 of the intensity.
    intensity *= InverseLerp(0.0f, duration, timer);
    shakeOffset = Random::InsideUnitSphere() * intensity;
    cameraTransform->SetLocalPosition(cameraTransform->LocalPosition() + shakeOffset);
}

}  // namespace Tollan
