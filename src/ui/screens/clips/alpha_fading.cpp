/*
 * Drives a canvas group's alpha from the clip's progress: the group is found or added when the
 * graph is built, and its alpha is checked at the end to decide whether the object stays active.
 */
#include "ui/screens/clips/alpha_fading.h"

namespace Orvane::UI::TimelineAnimations {

void AlphaFadingBehaviour::PrepareAnimation() {
    if (!m_AffectedTransform) return;
    m_TargetGroup = m_AffectedTransform->GetComponent<CanvasGroup>();
    if (!m_TargetGroup) m_TargetGroup = m_AffectedTransform->GetObject().AddComponent<CanvasGroup>();
}

void AlphaFadingBehaviour::End() {
    // The exact comparison works because `Progress` clamps, so a curve that ends at or below 0
    // yields 0.0f itself.
    if (m_DisableObjectIfAlphaZero && m_TargetGroup->alpha == 0.0f) SetActive(false);
}

void AlphaFading::Reflect(Type<AlphaFading>& type) {
    type.Base<UTATweenClip>();
    type.Field("m_DisableObjectIfAlphaZero", &AlphaFading::m_DisableObjectIfAlphaZero);
}

void AlphaFading::PrepareReferences(AlphaFadingBehaviour& clone, const TimelineDirector& resolver) const {
    UTATweenClip::PrepareReferences(clone, resolver);
    clone.m_DisableObjectIfAlphaZero = m_DisableObjectIfAlphaZero;
}

}  // namespace Orvane::UI::TimelineAnimations
