#pragma once

#include <memory>

#include "engine/animation/animation_curve.h"
#include "foundation/orvane.h"

namespace Engine {
class Sprite;
}

namespace Orvane::UI::Widgets {

/// Sweeps a shine across its rectangle, again and again. A mask beside it keeps the shine inside.
class ShinyEffect : public Component {
public:
    static void Reflect(Type<ShinyEffect>& type);

    Event<> OnFinished;  ///< Once a sweep.

    float m_Delay = 0.0f;                                         ///< Seconds before each sweep.
    AnimationCurve m_Curve = AnimationCurve::Linear(0, 0, 1, 1);  ///< A sweep lasts as long as the curve.
    std::shared_ptr<Sprite> m_ShinySprite;
    Color m_SpriteColor;
    float m_SpriteAlpha = 1.0f;
    float m_SpriteRotation = 0.0f;
    float m_EndEventTrigger = 1.0f;  ///< The share of the sweep after which `OnFinished` is raised.

private:
    void Awake() override;
    void OnEnable() override { m_Routine = StartRoutine(KeepSweeping()); }
    void OnDisable() override { m_Routine.Stop(); }

    Routine KeepSweeping();
    Routine Sweep();
    void PlaceEffect(float progress) const;

    RoutineHandle m_Routine;
    Ref<SceneObject> m_EffectObject;
    float m_SpanX = 0.0f;
};

/// Pops up whenever a shine finishes its sweep.
class ShinyStar : public Component {
public:
    static void Reflect(Type<ShinyStar>& type);

    Ref<ShinyEffect> m_ShinyEffect;
    float m_ScaleDuration = 0.5f;
    AnimationCurve m_ScaleCurve = AnimationCurve::Linear(0, 0, 1, 1);

private:
    void Awake() override { m_ShinyEffect->OnFinished.Add(this, &ShinyStar::Pop); }
    void Pop();
};

}  // namespace Orvane::UI::Widgets
