/*
 * Starts another timeline by name through the controller when the clip begins. The clip also
 * passes its own timeline's start on to the other asset, and does nothing in either case when no
 * asset is set.
 */
#include "ui/screens/clips/other_animation.h"

#include "ui/screens/uta_controller.h"

namespace Orvane::UI::TimelineAnimations {

void OtherAnimationBehaviour::Start() {
    if (m_OtherAnimation) UTAController::Instance()->PlaySequence(m_OtherAnimation->name);
}

void OtherAnimation::Reflect(Type<OtherAnimation>& type) {
    type.Base<UTABaseClip>();
    type.Field("m_OtherAnimation", &OtherAnimation::m_OtherAnimation);
}

void OtherAnimation::OnTrackPlay(const TimelineDirector& director) const {
    if (m_OtherAnimation) m_OtherAnimation->OnPlay(director);
}

float OtherAnimation::Duration() const {
    if (!m_OtherAnimation) return 1.0f;
    // Rounds to whole milliseconds: 1.2346 seconds becomes 1235, then 1.235.
    return static_cast<float>(RoundToInt(m_OtherAnimation->Duration() * 1000.0f)) / 1000.0f;
}

void OtherAnimation::PrepareReferences(OtherAnimationBehaviour& clone, const TimelineDirector&) const {
    clone.m_OtherAnimation = m_OtherAnimation;
}

}  // namespace Orvane::UI::TimelineAnimations
