/*
 * Sets the time scale at once, counts down in real time and then eases the scale towards
 * `timeScale`.
 */
#include "game/camera/slow_motion.h"

namespace Tollan {
namespace {

constexpr float PHYSICS_STEP = 0.02f;

}  // namespace

void SlowMotion::Reflect(Type<SlowMotion>& type) {
    type.Field("timeScale", &SlowMotion::timeScale);
    type.Field("lerpSpeed", &SlowMotion::lerpSpeed);
    type.State("lerpTimer", &SlowMotion::lerpTimer);
    type.State("activated", &SlowMotion::activated);
    type.State("lerping", &SlowMotion::lerping);
    type.Method("Trigger", &SlowMotion::Trigger);
}

void SlowMotion::Trigger(float scale, float duration) {
    Time::SetScale(scale);
    lerpTimer = duration;
    timeScale = 1.0f;
    activated = true;
}

void SlowMotion::Update() {
    if (lerping) {
        Time::SetScale(Lerp(Time::Scale(), timeScale, Time::UnscaledDelta() * lerpSpeed));
        // The physics step shrinks with the scale: at 0.5 it is 0.01 game seconds, which keeps
        // about 50 steps in a real second.
        Time::SetFixedDelta(Time::Scale() * PHYSICS_STEP);
    } else if (activated) {
        // Unscaled time keeps the slowdown from stretching its own countdown.
        lerpTimer -= Time::UnscaledDelta();
        lerping = lerpTimer <= 0.0f;
        activated = !lerping;
    }
}

}  // namespace Tollan
