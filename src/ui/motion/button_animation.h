#pragma once

#include "foundation/orvane.h"

namespace Orvane::UI::ButtonAnimation {

/// Draws the eye to its button: two bumps, a shine that sweeps across, and a sparkle.
class ButtonAnimation : public Component {
public:
    static void Reflect(Type<ButtonAnimation>& type);

    void PlaySequence();

    Ref<SceneObject> m_ShinyEffect;
    Ref<SceneObject> m_StartPos;  ///< Marks where the shine sets out, as `m_EndPos` marks where it stops.
    Ref<SceneObject> m_EndPos;
    Ref<SceneObject> m_Sparkle;
    Vector3 m_StartButtonScale{1.0f};
    float m_ButtonBumpScaleFactor = 1.02f;
    float m_ButtonBumpTiming = 0.1f;  ///< Seconds for half a bump.
    float m_ShinyEffectDuration = 1.0f;
    float m_SparkleRotationSpeed = 200.0f;  ///< The angle in degrees that the sparkle turns to.
    float m_SparkleRotationTime = 1.0f;
    Vector3 m_SparkleSizeToReach{1.0f};
    float m_SparkleApparitionDelay = 0.5f;
    float m_DelayBeforeStart = 0.0f;
    float m_DelayBetweenLoop = 0.0f;
    bool m_ShouldLoop = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Bump();
    void Shine();
    void Sparkle(float delay);
};

}  // namespace Orvane::UI::ButtonAnimation
