/*
 * Declares a slide across a canvas edge. The clip's single setting is copied to the behaviour,
 * which derives from it both the edge and whether the rectangle leaves; the home is looked up when
 * the clip starts.
 */
#pragma once

#include "ui/screens/clips/uta_position_storer.h"
#include "ui/screens/clips/uta_tween_clip.h"
#include "ui/tween/tween_screen_direction.h"

namespace Orvane::UI::TimelineAnimations {

class OutOfScreenTranslationBehaviour : public UTATweenPlayableBehaviour {
public:
    // The order matters: `PrepareAnimation` maps each group of four to right, left, top and
    // bottom, and treats everything from `OutToRight` on as sliding out.
    enum class AnimationType {
        InFromRight,
        InFromLeft,
        InFromTop,
        InFromBottom,
        OutToRight,
        OutToLeft,
        OutToTop,
        OutToBottom
    };

    void PrepareAnimation() override;

    AnimationType m_AnimationType = AnimationType::InFromRight;

private:
    using Edge = Animation::Tweening::TweenScreenDirection;

    std::string_view MissingReference() const override;
    void Start() override;
    void Progress(float progress) override;
    void End() override;

    Vector2 m_OutOfScreenPosition;
    // Keeps the component itself, so each progress step reads the home as it is then.
    Ref<UTAPositionStorer> m_InScreenPosition;
    Edge m_Direction = static_cast<Edge>(-1);  ///< No edge until it is prepared.
    bool m_Reverse = false;
};

/// Slides a rectangle between its home and just outside an edge of its canvas. Sliding out deactivates it.
class OutOfScreenTranslation : public UTATweenClip<OutOfScreenTranslationBehaviour> {
public:
    using AnimationType = OutOfScreenTranslationBehaviour::AnimationType;

    static void Reflect(Type<OutOfScreenTranslation>& type);

    AnimationType m_AnimationType = AnimationType::InFromRight;

private:
    void PrepareReferences(OutOfScreenTranslationBehaviour& clone,
                           const TimelineDirector& resolver) const override;
};

}  // namespace Orvane::UI::TimelineAnimations
