#pragma once

#include "engine/animation/animation_curve.h"
#include "foundation/orvane.h"

namespace Orvane::Demos {

/// Takes its rectangle through the presets for ever: out, in, down and up.
class TweenPresetsDemo : public Component {
private:
    void Awake() override { PlayRound(); }

    void PlayRound();
};

/// Scales its object along a curve.
class TweenLibExample : public Component {
public:
    static void Reflect(Type<TweenLibExample>& type);

    /// Starts over when it is running.
    void ActivateTweenLib();

    AnimationCurve m_AnimationCurve;

private:
    RoutineHandle m_CurrentRoutine;
};

}  // namespace Orvane::Demos
