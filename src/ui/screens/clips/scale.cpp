/*
 * Sets a rectangle's x and y scale to the progress, with the signs they had when the clip started.
 * The size of the earlier scale is not kept: one of 2 ends at 1 under a curve that ends at 1.
 */
#include "ui/screens/clips/scale.h"

namespace Orvane::UI::TimelineAnimations {

void ScaleBehaviour::Start() {
    const Vector3 scale = m_AffectedTransform->LocalScale();
    // Read before the first `Progress` overwrites the scale; 0 counts as positive.
    for (int axis = 0; axis < 3; ++axis) m_ScaleSign[axis] = scale[axis] < 0.0f ? -1.0f : 1.0f;
    SetActive(true);
}

void ScaleBehaviour::Progress(float progress) {
    const Vector3 scale = m_AffectedTransform->LocalScale();
    m_AffectedTransform->SetLocalScale({OnAxes(m_ScaleType, scale, m_ScaleSign * progress), scale.z});
}

void ScaleBehaviour::End() {
    if (m_AffectedTransform->LocalScale() == Vector3(0.0f)) SetActive(false);
}

void Scale::Reflect(Type<Scale>& type) {
    type.Base<UTATweenClip>();
    type.Field("m_ScaleType", &Scale::m_ScaleType);
}

void Scale::PrepareReferences(ScaleBehaviour& clone, const TimelineDirector& resolver) const {
    UTATweenClip::PrepareReferences(clone, resolver);
    clone.m_ScaleType = m_ScaleType;
}

}  // namespace Orvane::UI::TimelineAnimations
