#pragma once

#include "foundation/orvane.h"

namespace Engine {
class Graphic;
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace Orvane::UI {

/// One looping motion, from a formula. Disabling it puts the start value back.
class UILoopAnimation : public Component {
public:
    enum class AnimationType {
        RotationVelocity,
        Scale,
        Translate,
        Fill,
        RotateWithCurve,
        Alpha,
        SpriteImageColor
    };
    enum class LoopCurve { Sin, Linear, AbsoluteSin };
    enum class Axis { X, Y, Z };
    enum class TranslationDirection { Vertical, Horizontal, Forward };

    static void Reflect(Type<UILoopAnimation>& type);

    /// Begins the pause between periods now.
    void TriggerDelay() { m_DelayClock = m_PeriodDelay; }

    static float SinCurveAt(float amplitude, float period, float phase, float clock);
    static float AbsoluteSinCurveAt(float amplitude, float period, float phase, float clock);
    /// A sawtooth from 0 to the amplitude.
    static float LinearCurveAt(float amplitude, float period, float phase, float clock);
    static float GetParameterValue(LoopCurve curve, float amplitude, float period, float phase, float clock);
    /// How much the value changes over the next `dt`.
    static float GetParameterDiff(LoopCurve curve, float amplitude, float period, float phase, float clock,
                                  float dt);

    // One step on one target, given the curve's `value` or its `change`.

    static void ScaleTransform(Transform& target, Vector3 multiplier, float change);
    static void TranslateTransform(Transform& target, TranslationDirection direction, float change);
    static void RotateTransformVelocity(Transform& target, Axis axis, float speed, float dt);
    static void RotateTransformCurve(Transform& target, Axis axis, float value);
    static void FillImage(Image& target, float value);
    static void AlphaGraphic(Graphic& target, float startAlpha, float value);
    static void AlphaSprite(SpriteRenderer& target, float startAlpha, float value);
    static void SpriteColor(SpriteRenderer& target, Color start, Color end, float value);
    static void ImageColor(Image& target, Color start, Color end, float value);

    AnimationType m_AnimationType = AnimationType::RotationVelocity;
    LoopCurve m_LoopCurve = LoopCurve::Sin;
    bool m_UseUnscaledTime = false;
    float m_CurveAmplitude = 0.0f;
    float m_CurvePeriod = 0.0f;  ///< Seconds; above 0 for every type that follows the curve.
    float m_CurvePhase = 0.0f;   ///< Seconds.
    float m_PeriodDelay = 0.0f;  ///< Seconds to hold still after each period.
    Vector3 m_Vector3Multiplier{1.0f};
    TranslationDirection m_TranslationDirection = TranslationDirection::Vertical;
    Axis m_RotationAxis = Axis::Z;
    float m_RotationSpeed = 0.0f;  ///< Degrees a second.
    Color m_TargetColor;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    /// Throws when the period or a target is missing.
    void CheckSetup() const;
    void RecordStart();
    void RestoreStart() const;
    /// The sprite renderer's colour, else the graphic's, else null.
    Color* TargetColor() const;
    void Step(float dt);
    void Apply(float dt) const;

    Ref<Image> m_TargetImage;
    Ref<Graphic> m_TargetGraphic;
    Ref<SpriteRenderer> m_TargetSprite;

    Vector3 m_InitialVector3Parameter;
    Quaternion m_InitialQuaternionParameter;
    float m_InitialFloatParameter = 0.0f;
    Color m_InitialColorParameter;

    bool isRunning = false;
    int m_PeriodCount = 0;
    float m_Clock = 0.0f;
    float m_DelayClock = 0.0f;
};

}  // namespace Orvane::UI
