#pragma once

#include "engine/animation/gradient.h"
#include "engine/tween/tween.h"
#include "foundation/orvane.h"

namespace Orvane::Animation::Tweening {

/// Loops one tween on its own object, and puts the start value back when the loop is killed.
class TweenLoop : public Component {
public:
    enum class AnimationType { Translate, Rotate, Scale, Color, Fill, Gradient };
    enum class SpaceType { Local, Global };

    static void Reflect(Type<TweenLoop>& type);

    /// Builds the loop afresh, killing any that is running.
    void StartLoop();
    void PauseLoop();
    void ResumeLoop();
    void StopLoop();
    bool Paused() const { return m_Paused; }
    /// For a tool to call after it has changed the settings: rebuilds a loop that plays or starts by itself.
    void OnValidate();

    bool m_AutoStart = true;
    float m_DelayOnStart = 0.0f;
    bool m_ResetValueOnKill = true;
    AnimationType m_AnimationType = AnimationType::Translate;
    AnimationCurve m_Curve = AnimationCurve::Linear(0, 0, 1, 1);
    int m_LoopCount = -1;  ///< -1 loops for ever.
    LoopType m_LoopType = LoopType::Restart;
    SpaceType m_SpaceType = SpaceType::Local;
    float m_Duration = 0.5f;  ///< Of one pass.
    float m_DelayBetweenLoops = 0.0f;
    float m_Amplitude = 1.0f;  ///< The size of the change along `m_Axis`; for `Fill`, the amount to reach.
    Vector3 m_Axis{1.0f};
    Color m_TargetColor;
    Gradient m_TargetGradient{{{0.0f, Colors::WHITE}, {1.0f, Colors::BLACK}}};
    bool m_IndependantTimeScale = false;

private:
    void Awake() override;
    void OnApplicationQuit() override { m_IsQuitting = true; }

    Routine Build();
    /// Each of these also remembers the start value.
    Tween CreateTween();
    Tween CreateTranslation();
    Tween CreateGradient();
    void OnKill();

    Color GetColor() const;
    void SetColor(Color color) const;

    bool m_Ready = false;
    bool m_Paused = false;
    bool m_IsQuitting = false;
    Tween m_Sequence;
    AnimationType m_ActiveType = AnimationType::Translate;
    Vector3 m_InitialVector3Parameter;
    Quaternion m_InitialQuaternionParameter;
    float m_InitialFloatParameter = 0.0f;
    Color m_InitialColorParameter;
};

}  // namespace Orvane::Animation::Tweening
