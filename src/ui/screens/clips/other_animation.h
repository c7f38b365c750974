#pragma once

#include <memory>

#include "ui/screens/clips/uta_base_clip.h"
#include "ui/screens/uta_timeline_asset.h"

namespace Orvane::UI::TimelineAnimations {

class OtherAnimationBehaviour : public UTABasePlayableBehaviour {
public:
    void PrepareAnimation() override {}

    std::shared_ptr<UTATimelineAsset> m_OtherAnimation;

private:
    void Start() override;
    void Progress(float /*progress*/) override {}
};

/// Has another animation played by the director that is registered for it, and lasts as long as that does.
class OtherAnimation : public UTABaseClip<OtherAnimationBehaviour> {
public:
    static void Reflect(Type<OtherAnimation>& type);

    void OnTrackPlay(const TimelineDirector& director) const override;
    /// To the millisecond.
    float Duration() const override;

    std::shared_ptr<UTATimelineAsset> m_OtherAnimation;

private:
    void PrepareReferences(OtherAnimationBehaviour& clone, const TimelineDirector& resolver) const override;
};

}  // namespace Orvane::UI::TimelineAnimations
