/*
 * Draws attention to a button with delayed calls and tweens. Enabling it hides the shine and books
 * PlaySequence, which sets off the bumps, the shine and the sparkle in one go, leaves their timing
 * to tween delays, and books itself again when looping. Disabling it kills the tweens on the three
 * transforms and cancels the booked calls, which ends the loop.
 */
#include "ui/motion/button_animation.h"

#include "engine/tween/tweens.h"

namespace Orvane::UI::ButtonAnimation {
namespace {

constexpr int HALF_BUMPS = 4;
constexpr float SPARKLE_SCALE_DURATION = 0.5f;

}  // namespace

void ButtonAnimation::Reflect(Type<ButtonAnimation>& type) {
    type.Field("m_ShinyEffect", &ButtonAnimation::m_ShinyEffect);
    type.Field("m_StartPos", &ButtonAnimation::m_StartPos);
    type.Field("m_EndPos", &ButtonAnimation::m_EndPos);
    type.Field("m_Sparkle", &ButtonAnimation::m_Sparkle);
    type.Field("m_StartButtonScale", &ButtonAnimation::m_StartButtonScale);
    type.Field("m_ButtonBumpScaleFactor", &ButtonAnimation::m_ButtonBumpScaleFactor);
    type.Field("m_ButtonBumpTiming", &ButtonAnimation::m_ButtonBumpTiming);
    type.Field("m_ShinyEffectDuration", &ButtonAnimation::m_ShinyEffectDuration);
    type.Field("m_SparkleRotationSpeed", &ButtonAnimation::m_SparkleRotationSpeed);
    type.Field("m_SparkleRotationTime", &ButtonAnimation::m_SparkleRotationTime);
    type.Field("m_SparkleSizeToReach", &ButtonAnimation::m_SparkleSizeToReach);
    type.Field("m_SparkleApparitionDelay", &ButtonAnimation::m_SparkleApparitionDelay);
    type.Field("m_DelayBeforeStart", &ButtonAnimation::m_DelayBeforeStart);
    type.Field("m_DelayBetweenLoop", &ButtonAnimation::m_DelayBetweenLoop);
    type.Field("m_ShouldLoop", &ButtonAnimation::m_ShouldLoop);
    // Both CallLater calls use this name, so a rename has to cover all three strings.
    type.Method("PlaySequence", &ButtonAnimation::PlaySequence);
}

void ButtonAnimation::PlaySequence() {
    // The sparkle waits until the last half bump begins, then for its own delay: 0.5 + 3 * 0.1 =
    // 0.8 seconds by default. A loop then restarts after 1.0 + 0.8 = 1.8 seconds.
    const float sparkleDelay = m_SparkleApparitionDelay + (HALF_BUMPS - 1) * m_ButtonBumpTiming;
    Bump();
    Shine();
    Sparkle(sparkleDelay);
    if (m_ShouldLoop) CallLater("PlaySequence", m_ShinyEffectDuration + sparkleDelay + m_DelayBetweenLoop);
}

void ButtonAnimation::OnEnable() {
    m_ShinyEffect->SetActive(false);
    CallLater("PlaySequence", m_DelayBeforeStart);
}

void ButtonAnimation::OnDisable() {
    if (m_ShinyEffect) Tweens::Kill(m_ShinyEffect->GetTransform());
    if (m_Sparkle) Tweens::Kill(m_Sparkle->GetTransform());
    Tweens::Kill(GetTransform());
    CancelCalls();
}

void ButtonAnimation::Bump() {
    for (int i = 0; i < HALF_BUMPS; ++i) {
        // Even steps swell and odd ones return: 1.02, 1, 1.02, 1, starting at 0, 0.1, 0.2 and 0.3
        // seconds. The targets build on m_StartButtonScale, not on the current scale, so repeats
        // don't drift.
        const float factor = i % 2 == 0 ? m_ButtonBumpScaleFactor : 1.0f;
        Tweens::Scale(GetTransform(), m_StartButtonScale * factor, m_ButtonBumpTiming)
            .SetDelay(i * m_ButtonBumpTiming);
    }
}

void ButtonAnimation::Shine() {
    m_ShinyEffect->SetActive(true);
    m_ShinyEffect->GetTransform().SetPosition(m_StartPos->GetTransform().Position());
    Tweens::Move(m_ShinyEffect->GetTransform(), m_EndPos->GetTransform().Position(), m_ShinyEffectDuration);
}

void ButtonAnimation::Sparkle(float delay) {
    Transform& sparkle = m_Sparkle->GetTransform();
    sparkle.SetRotation({});
    Tweens::Rotate(sparkle, {0.0f, 0.0f, m_SparkleRotationSpeed}, m_SparkleRotationTime).SetDelay(delay);
    Tweens::Scale(sparkle, m_SparkleSizeToReach, SPARKLE_SCALE_DURATION).SetDelay(delay);
    // By default the growth runs from 0.8 to 1.3 seconds and this shrinking from 1.3 to 1.8. An
    // apparition delay below SPARKLE_SCALE_DURATION makes the two overlap.
    Tweens::Scale(sparkle, 0.0f, SPARKLE_SCALE_DURATION).SetDelay(delay + m_SparkleApparitionDelay);
}

}  // namespace Orvane::UI::ButtonAnimation
