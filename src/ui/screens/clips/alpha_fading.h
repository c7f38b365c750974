/*
 * Pairs a fade's settings with the behaviour that runs it; each playable is a copy that receives
 * its settings before it looks for its canvas group.
 */
#pragma once

#include "engine/ui/canvas_group.h"
#include "ui/screens/clips/uta_tween_clip.h"

namespace Orvane::UI::TimelineAnimations {

class AlphaFadingBehaviour : public UTATweenPlayableBehaviour {
public:
    void PrepareAnimation() override;

    bool m_DisableObjectIfAlphaZero = true;

private:
    // An earlier fade may have ended by switching the object off.
    void Start() override { SetActive(true); }
    // Clamped because the curve may overshoot: 1.2 is written as 1.
    void Progress(float progress) override { m_TargetGroup->alpha = Clamp01(progress); }
    void End() override;

    Ref<CanvasGroup> m_TargetGroup;
};

/// Fades a rectangle through its canvas group, which is added if need be.
class AlphaFading : public UTATweenClip<AlphaFadingBehaviour> {
public:
    static void Reflect(Type<AlphaFading>& type);

    bool m_DisableObjectIfAlphaZero = true;

private:
    void PrepareReferences(AlphaFadingBehaviour& clone, const TimelineDirector& resolver) const override;
};

}  // namespace Orvane::UI::TimelineAnimations
