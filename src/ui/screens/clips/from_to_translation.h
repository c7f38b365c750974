/*
 * Declares a move between a rectangle's home and a target in the scene. The clip holds a scene
 * reference; its playable gets the object that resolves to, then its direction, and at the start
 * its two end points.
 */
#pragma once

#include "ui/screens/clips/uta_tween_clip.h"

namespace Orvane::UI::TimelineAnimations {

class FromToTranslationBehaviour : public UTATweenPlayableBehaviour {
public:
    enum class AnimationType { MoveTo, MoveFrom };

    // Relies on `m_AnimationType` having been copied from the clip already, as `CreatePlayable`
    // does.
    void PrepareAnimation() override { m_Reverse = m_AnimationType == AnimationType::MoveFrom; }

    AnimationType m_AnimationType = AnimationType::MoveTo;
    Ref<RectTransform> m_TargetTransform;

private:
    std::string_view MissingReference() const override;
    void Start() override;
    void Progress(float progress) override;

    // Home, in anchored coordinates, whichever way the move runs; `m_Reverse` swaps the roles of
    // the two points.
    Vector2 m_InitialPosition;
    Vector2 m_TargetPosition;
    bool m_Reverse = false;
};

/// Moves a rectangle from its home to another rectangle, or from there to its home.
class FromToTranslation : public UTATweenClip<FromToTranslationBehaviour> {
public:
    using AnimationType = FromToTranslationBehaviour::AnimationType;

    static void Reflect(Type<FromToTranslation>& type);

    AnimationType m_AnimationType = AnimationType::MoveTo;
    SceneReference<RectTransform> m_TargetTransform;

private:
    void PrepareReferences(FromToTranslationBehaviour& clone,
                           const TimelineDirector& resolver) const override;
};

}  // namespace Orvane::UI::TimelineAnimations
