#pragma once

#include "ui/screens/clips/clip_axes.h"
#include "ui/screens/clips/uta_tween_clip.h"

namespace Orvane::UI::TimelineAnimations {

class ResizeBehaviour : public UTATweenPlayableBehaviour {
public:
    void PrepareAnimation() override {}

    ClipAxes m_ResizeType = ClipAxes::BothAxes;

private:
    void Start() override;
    void Progress(float progress) override;
    void End() override;

    Vector2 m_ReferenceSize;
    float m_Multiplier = 1.0f;
};

/// Grows a rectangle from nothing to its home size, and deactivates one that ends at nothing.
class Resize : public UTATweenClip<ResizeBehaviour> {
public:
    using ResizeType = ClipAxes;

    static void Reflect(Type<Resize>& type);

    ResizeType m_ResizeType = ResizeType::BothAxes;

private:
    void PrepareReferences(ResizeBehaviour& clone, const TimelineDirector& resolver) const override;
};

}  // namespace Orvane::UI::TimelineAnimations
