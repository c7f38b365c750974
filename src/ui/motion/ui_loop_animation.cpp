/*
 * Drives one property of an object from a periodic formula. OnEnable checks the setup and records
 * the start values, Update feeds time to Step, and Step has Apply write the property before it
 * advances m_Clock. Scale and Translate add the curve's change to the current value, while the
 * other curve types set a value computed afresh. A change of period count starts the pause, during
 * which m_Clock stands still. OnDisable restores the start and clears the clocks.
 */
#include "ui/motion/ui_loop_animation.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace Orvane::UI {
namespace {

Vector3 VectorOf(UILoopAnimation::Axis axis) {
    using enum UILoopAnimation::Axis;
    // The comparisons turn into 1 or 0, so Y gives (0, 1, 0).
    return Vector3(axis == X, axis == Y, axis == Z);
}

Vector3 VectorOf(UILoopAnimation::TranslationDirection direction) {
    using enum UILoopAnimation::TranslationDirection;
    return Vector3(direction == Horizontal, direction == Vertical, direction == Forward);
}

}  // namespace

void UILoopAnimation::Reflect(Type<UILoopAnimation>& type) {
    type.Field("m_AnimationType", &UILoopAnimation::m_AnimationType);
    type.Field("m_LoopCurve", &UILoopAnimation::m_LoopCurve);
    type.Field("m_UseUnscaledTime", &UILoopAnimation::m_UseUnscaledTime);
    type.Field("m_CurveAmplitude", &UILoopAnimation::m_CurveAmplitude);
    type.Field("m_CurvePeriod", &UILoopAnimation::m_CurvePeriod);
    type.Field("m_CurvePhase", &UILoopAnimation::m_CurvePhase);
    type.Field("m_PeriodDelay", &UILoopAnimation::m_PeriodDelay);
    type.Field("m_Vector3Multiplier", &UILoopAnimation::m_Vector3Multiplier);
    type.Field("m_TranslationDirection", &UILoopAnimation::m_TranslationDirection);
    type.Field("m_RotationAxis", &UILoopAnimation::m_RotationAxis);
    type.Field("m_RotationSpeed", &UILoopAnimation::m_RotationSpeed);
    type.Field("m_TargetColor", &UILoopAnimation::m_TargetColor);
    type.Method("TriggerDelay", &UILoopAnimation::TriggerDelay);
}

float UILoopAnimation::SinCurveAt(float amplitude, float period, float phase, float clock) {
    // Phase is added to the clock, so it counts in seconds here: with amplitude 2, period 4 and
    // phase 0, a clock of 1 gives 2 * sin(PI / 2) = 2.
    return amplitude * std::sin(2.0f * PI / period * (phase + clock));
}

float UILoopAnimation::AbsoluteSinCurveAt(float amplitude, float period, float phase, float clock) {
    // An absolute sine repeats every half wave, so the period is doubled to make one hump last the
    // period asked for: with period 4 it rises from 0, peaks at 2 seconds and is back at 0 at 4.
    return std::abs(SinCurveAt(amplitude, 2.0f * period, phase, clock));
}

float UILoopAnimation::LinearCurveAt(float amplitude, float period, float phase, float clock) {
    // With amplitude 2, period 4 and phase 0, a clock of 5 wraps to 1 and gives 2 * 1 / 4 = 0.5.
    return amplitude * Repeat(phase + clock, period) / period;
}

float UILoopAnimation::GetParameterValue(LoopCurve curve, float amplitude, float period, float phase,
                                         float clock) {
    if (curve == LoopCurve::Sin) return SinCurveAt(amplitude, period, phase, clock);
    if (curve == LoopCurve::Linear) return LinearCurveAt(amplitude, period, phase, clock);
    return AbsoluteSinCurveAt(amplitude, period, phase, clock);
}

float UILoopAnimation::GetParameterDiff(LoopCurve curve, float amplitude, float period, float phase,
                                        float clock, float dt) {
    // Across a sawtooth's wrap the difference is negative and undoes the climb: with amplitude 2
    // and period 4, going from 3.9 to 4.1 seconds gives 0.05 - 1.95 = -1.9.
    return GetParameterValue(curve, amplitude, period, phase, clock + dt) -
           GetParameterValue(curve, amplitude, period, phase, clock);
}

void UILoopAnimation::ScaleTransform(Transform& target, Vector3 multiplier, float change) {
    target.SetLocalScale(target.LocalScale() + multiplier * change);
}

void UILoopAnimation::TranslateTransform(Transform& target, TranslationDirection direction, float change) {
    // The rotation turns the direction into the object's own axis, so a rotated object moves along
    // its tilt.
    target.SetPosition(target.Position() + target.Rotation() * VectorOf(direction) * change);
}

void UILoopAnimation::RotateTransformVelocity(Transform& target, Axis axis, float speed, float dt) {
    // Whole turns are dropped: 90 degrees a second over 5 seconds is 450, which becomes 90.
    target.Rotate(VectorOf(axis) * std::fmod(speed * dt, 360.0f));
}

void UILoopAnimation::RotateTransformCurve(Transform& target, Axis axis, float value) {
    // This sets the whole rotation, so the angles on the other two axes become 0.
    target.SetEulerAngles(VectorOf(axis) * value);
}

void UILoopAnimation::FillImage(Image& target, float value) {
    target.SetFillAmount(value);
}

void UILoopAnimation::AlphaGraphic(Graphic& target, float startAlpha, float value) {
    target.color.a = startAlpha + value;
}

void UILoopAnimation::AlphaSprite(SpriteRenderer& target, float startAlpha, float value) {
    target.color.a = startAlpha + value;
}

void UILoopAnimation::SpriteColor(SpriteRenderer& target, Color start, Color end, float value) {
    target.color = Lerp(start, end, value);
}

void UILoopAnimation::ImageColor(Image& target, Color start, Color end, float value) {
    target.color = Lerp(start, end, value);
}

void UILoopAnimation::Awake() {
    m_TargetImage = GetComponent<Image>();
    m_TargetGraphic = GetComponent<Graphic>();
    m_TargetSprite = GetComponent<SpriteRenderer>();
}

void UILoopAnimation::OnEnable() {
    // This can throw, so it comes before isRunning is set: after a failure Update does nothing,
    // and OnDisable doesn't restore values that were not recorded.
    CheckSetup();
    RecordStart();
    isRunning = true;
    Step(m_CurvePhase * m_CurvePeriod);
}

void UILoopAnimation::Update() {
    if (!isRunning) return;
    const float dt = m_UseUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (m_DelayClock > 0.0f) {
        // The frame that uses up the delay still takes no step, and its surplus time is not passed
        // on.
        m_DelayClock -= dt;
    } else {
        Step(dt);
    }
}

void UILoopAnimation::OnDisable() {
    if (std::exchange(isRunning, false)) RestoreStart();
    m_Clock = m_DelayClock = 0.0f;
    m_PeriodCount = 0;
}

void UILoopAnimation::CheckSetup() const {
    using enum AnimationType;
    // RotationVelocity doesn't read the curve, so it alone may do without a period; the curve
    // formulas divide by it.
    if (m_AnimationType != RotationVelocity && m_CurvePeriod <= 0.0f) {
        throw std::runtime_error("[UILoopAnimation] The period must be above 0");
    }
    if ((m_AnimationType == Fill && !m_TargetImage) ||
        (m_AnimationType == Alpha && !m_TargetSprite && !m_TargetGraphic) ||
        (m_AnimationType == SpriteImageColor && !m_TargetSprite && !m_TargetImage)) {
        throw std::runtime_error("[UILoopAnimation] Could not find anything to animate on object " +
                                 GetObject().name);
    }
}

void UILoopAnimation::RecordStart() {
    const Transform& transform = GetTransform();
    m_InitialVector3Parameter =
        m_AnimationType == AnimationType::Scale ? transform.LocalScale() : transform.Position();
    m_InitialQuaternionParameter = transform.Rotation();
    // Types that don't need a colour may have no target for one, so null is allowed here.
    if (const Color* color = TargetColor()) m_InitialColorParameter = *color;
    m_InitialFloatParameter =
        m_AnimationType == AnimationType::Fill ? m_TargetImage->FillAmount() : m_InitialColorParameter.a;
}

// While the object is being destroyed, a target may have gone before this runs.
void UILoopAnimation::RestoreStart() const {
    Transform& transform = GetTransform();
    switch (m_AnimationType) {
        case AnimationType::RotationVelocity:
        case AnimationType::RotateWithCurve:
            return transform.SetRotation(m_InitialQuaternionParameter);
        case AnimationType::Scale:
            return transform.SetLocalScale(m_InitialVector3Parameter);
        case AnimationType::Translate:
            // The direction serves as a mask for the mix: with Vertical, a position of (5, 9, 0)
            // and a start of (1, 2, 3) give (5, 2, 0), so x and z keep what they have.
            return transform.SetPosition(
                glm::mix(transform.Position(), m_InitialVector3Parameter, VectorOf(m_TranslationDirection)));
        case AnimationType::Fill:
            if (m_TargetImage) m_TargetImage->SetFillAmount(m_InitialFloatParameter);
            return;
        case AnimationType::Alpha:
            if (Color* color = TargetColor()) color->a = m_InitialFloatParameter;
            return;
        case AnimationType::SpriteImageColor:
            if (Color* color = TargetColor()) *color = m_InitialColorParameter;
            return;
    }
}

Color* UILoopAnimation::TargetColor() const {
    // Apply prefers the sprite in the same order. The two must agree, or the recorded start colour
    // would belong to another target than the one animated.
    if (m_TargetSprite) return &m_TargetSprite->color;
    return m_TargetGraphic ? &m_TargetGraphic->color : nullptr;
}

void UILoopAnimation::Step(float dt) {
    // Apply has to run before the clock moves, because the change it computes spans m_Clock to
    // m_Clock + dt. Advancing first would skip a stretch of the curve.
    Apply(dt);
    m_Clock += dt;
    const int periodCount = m_CurvePeriod > 0.0f ? FloorToInt(m_Clock / m_CurvePeriod) : 0;
    // With a period of 2, a step from 1.9 to 2.1 takes the count from 0 to 1 and starts the pause.
    // A step across several periods still starts just one.
    if (std::exchange(m_PeriodCount, periodCount) != periodCount) TriggerDelay();
}

void UILoopAnimation::Apply(float dt) const {
    const auto value = [&](float amplitude) {
        return GetParameterValue(m_LoopCurve, amplitude, m_CurvePeriod, m_CurvePhase, m_Clock);
    };
    const auto change = [&] {
        return GetParameterDiff(m_LoopCurve, m_CurveAmplitude, m_CurvePeriod, m_CurvePhase, m_Clock, dt);
    };
    switch (m_AnimationType) {
        case AnimationType::RotationVelocity:
            return RotateTransformVelocity(GetTransform(), m_RotationAxis, m_RotationSpeed, dt);
        case AnimationType::Scale:
            return ScaleTransform(GetTransform(), m_Vector3Multiplier, change());
        case AnimationType::Translate:
            return TranslateTransform(GetTransform(), m_TranslationDirection, change());
        case AnimationType::Fill:
            // The amplitude is fixed at 1 here and for the colour blend, so m_CurveAmplitude has
            // no effect on either.
            return FillImage(*m_TargetImage, value(1.0f));
        case AnimationType::RotateWithCurve:
            return RotateTransformCurve(GetTransform(), m_RotationAxis, value(m_CurveAmplitude));
        case AnimationType::Alpha:
            if (m_TargetSprite)
                return AlphaSprite(*m_TargetSprite, m_InitialFloatParameter, value(m_CurveAmplitude));
            return AlphaGraphic(*m_TargetGraphic, m_InitialFloatParameter, value(m_CurveAmplitude));
        case AnimationType::SpriteImageColor:
            if (m_TargetSprite)
                return SpriteColor(*m_TargetSprite, m_InitialColorParameter, m_TargetColor, value(1.0f));
            return ImageColor(*m_TargetImage, m_InitialColorParameter, m_TargetColor, value(1.0f));
    }
}

}  // namespace Orvane::UI
