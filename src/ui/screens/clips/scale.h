#pragma once

#include "ui/screens/clips/clip_axes.h"
#include "ui/screens/clips/uta_tween_clip.h"

namespace Orvane::UI::TimelineAnimations {

class ScaleBehaviour : public UTATweenPlayableBehaviour {
public:
    void PrepareAnimation() override {}

    ClipAxes m_ScaleType = ClipAxes::BothAxes;

private:
    void Start() override;
    void Progress(float progress) override;
    void End() override;

    Vector3 m_ScaleSign;
};

/// Scales a rectangle from 0 to 1, keeping a mirrored one mirrored. One that ends at 0, z included, is
/// deactivated.
class Scale : public UTATweenClip<ScaleBehaviour> {
public:
    using ScaleType = ClipAxes;

    static void Reflect(Type<Scale>& type);

    ScaleType m_ScaleType = ScaleType::BothAxes;

private:
    void PrepareReferences(ScaleBehaviour& clone, const TimelineDirector& resolver) const override;
};

}  // namespace Orvane::UI::TimelineAnimations
