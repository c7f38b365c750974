#pragma once

#include "engine/ui/image.h"
#include "ui/screens/clips/uta_tween_clip.h"

namespace Orvane::UI::TimelineAnimations {

/// A fill's origin counts clockwise: the sides from the bottom, or for `Radial90` the corners from the bottom
/// left. A straight fill starts at the left or the bottom with origin 0, and otherwise at the far side.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class FillBehaviour : public UTATweenPlayableBehaviour {
public:
    void PrepareAnimation() override;

    FillMethod m_FillMethod = FillMethod::Horizontal;
    int m_FillOrigin = 0;
    bool m_Clockwise = true;

private:
    std::string_view MissingReference() const override { return m_TargetImage ? "" : "image"; }
    void Start() override;
    void Progress(float progress) override { m_TargetImage->SetFillAmount(m_FillMultiplier * progress); }
    void End() override;

    Ref<Image> m_TargetImage;
    float m_FillMultiplier = 1.0f;
};

/// Fills an image, and deactivates one that ends empty.
class Fill : public UTATweenClip<FillBehaviour> {
public:
    static void Reflect(Type<Fill>& type);

    FillMethod m_FillMethod = FillMethod::Horizontal;
    int m_FillOrigin = 0;
    bool m_Clockwise = true;

private:
    void PrepareReferences(FillBehaviour& clone, const TimelineDirector& resolver) const override;
};

}  // namespace Orvane::UI::TimelineAnimations
