#pragma once

#include "engine/timeline/playable.h"
#include "engine/tween/tween.h"
#include "foundation/orvane.h"
#include "ui/tween/tween_screen_direction.h"

namespace Orvane::Animation::Tweening {

enum class TweenTimelineAnimationType { TranslateOutOfScreen, TranslateTo, Rotate, Scale, Color, Fill };

/// What a tween clip hands to its behaviour unchanged. Each kind reads the parameters of its own value type.
struct TweenClipParameters {
    bool m_SetInitialValuesAtStart = false;  ///< Applies the initial value when the timeline starts, too.
    TweenTimelineAnimationType m_AnimationType = TweenTimelineAnimationType::TranslateOutOfScreen;
    AnimationCurve m_Curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Vector3 m_TargetVector3Parameter;
    Vector3 m_InitialVector3Parameter;
    Color m_TargetColorParameter;
    Color m_InitialColorParameter;
    float m_TargetFloatParameter = 0.0f;
    float m_InitialFloatParameter = 0.0f;
    TweenScreenDirection m_ScreenDirectionParameter = TweenScreenDirection::Down;
    /// For a slide, true is in and false is out. For the other kinds, true starts from the initial value.
    bool m_BooleanParameter = false;
};

/// Starts a clip's tween, and pauses and resumes it with the timeline.
class TweenPlayableBehaviour : public PlayableBehaviour, public TweenClipParameters {
public:
    ~TweenPlayableBehaviour() override { ForgetTween(); }

    void OnGraphStart() override;
    void OnBehaviourPlay(const ClipFrame& frame) override;
    void OnBehaviourPause(const ClipFrame& frame) override;

    Ref<Transform> m_AffectedTransform;
    Ref<Transform> m_TargetTransformParameter;
    Ref<Transform> m_InitialTransformParameter;

private:
    void ForgetTween();
    void ApplyInitialValue(Transform& affected) const;
    Tween CreateTween(Transform& affected, float duration) const;

    Tween m_ActiveTween;
};

}  // namespace Orvane::Animation::Tweening
