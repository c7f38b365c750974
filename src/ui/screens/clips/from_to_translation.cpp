/*
 * Moves a rectangle between its stored home and another rectangle's place. Both ends are worked
 * out when the clip starts, so a target that moves later is not followed.
 */
#include "ui/screens/clips/from_to_translation.h"

#include "ui/screens/clips/uta_position_storer.h"

namespace Orvane::UI::TimelineAnimations {

std::string_view FromToTranslationBehaviour::MissingReference() const {
    return m_TargetTransform ? UTATweenPlayableBehaviour::MissingReference() : "target rectangle";
}

void FromToTranslationBehaviour::Start() {
    RectTransform& rect = *m_AffectedTransform;
    // Must come before the move below, or a rectangle with no home yet would take the target's
    // place as its home.
    m_InitialPosition = AddPositionStorer(rect)->StoredPosition;
    // Moves there just to read the place back in anchored coordinates; the `Progress` call that
    // follows `Start` puts the rectangle where it belongs.
    rect.SetPosition({Vector2(m_TargetTransform->Position()), rect.Position().z});
    m_TargetPosition = rect.AnchoredPosition();
}

void FromToTranslationBehaviour::Progress(float progress) {
    // Moving from the target runs the same path backwards: progress 0.25 gives 0.75.
    const float way = m_Reverse ? 1.0f - progress : progress;
    m_AffectedTransform->SetAnchoredPosition(LerpUnclamped(m_InitialPosition, m_TargetPosition, way));
}

void FromToTranslation::Reflect(Type<FromToTranslation>& type) {
    type.Base<UTATweenClip>();
    type.Field("m_AnimationType", &FromToTranslation::m_AnimationType);
    type.Field("m_TargetTransform", &FromToTranslation::m_TargetTransform);
}

void FromToTranslation::PrepareReferences(FromToTranslationBehaviour& clone,
                                          const TimelineDirector& resolver) const {
    UTATweenClip::PrepareReferences(clone, resolver);
    clone.m_AnimationType = m_AnimationType;
    clone.m_TargetTransform = m_TargetTransform.Resolve(resolver);
}

}  // namespace Orvane::UI::TimelineAnimations
