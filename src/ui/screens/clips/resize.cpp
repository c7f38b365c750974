/*
 * Sets a rectangle's size to a share of its home size, so a clip that follows one that shrank it
 * to nothing still knows how far to grow.
 */
#include "ui/screens/clips/resize.h"

#include "ui/screens/clips/uta_float_getter.h"
#include "ui/screens/clips/uta_position_storer.h"

namespace Orvane::UI::TimelineAnimations {

void ResizeBehaviour::Start() {
    m_ReferenceSize = AddPositionStorer(*m_AffectedTransform)->StoredSize;
    SetActive(true);
    m_Multiplier = UTAFloatGetter::MultiplierOf(*m_AffectedTransform);
}

void ResizeBehaviour::Progress(float progress) {
    // A home of 200 by 40 at progress 0.5 with multiplier 0.8 gives 80 by 16.
    const Vector2 size = m_ReferenceSize * progress * m_Multiplier;
    m_AffectedTransform->SetSizeDelta(OnAxes(m_ResizeType, m_AffectedTransform->SizeDelta(), size));
}

void ResizeBehaviour::End() {
    // Both axes must be 0, so a clip that changes one axis deactivates only a rectangle already at
    // 0 on the other.
    if (m_AffectedTransform->SizeDelta() == Vector2(0.0f)) SetActive(false);
}

void Resize::Reflect(Type<Resize>& type) {
    type.Base<UTATweenClip>();
    type.Field("m_ResizeType", &Resize::m_ResizeType);
}

void Resize::PrepareReferences(ResizeBehaviour& clone, const TimelineDirector& resolver) const {
    UTATweenClip::PrepareReferences(clone, resolver);
    clone.m_ResizeType = m_ResizeType;
}

}  // namespace Orvane::UI::TimelineAnimations
