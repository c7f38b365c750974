/*
 * Slides a rectangle in from, or out past, an edge of its canvas. Preparing picks the edge and the
 * direction, starting fixes the off-screen point and restores the stored depth, and progress moves
 * between that point and home.
 */
#include "ui/screens/clips/out_of_screen_translation.h"

#include "engine/ui/canvas.h"
#include "ui/tween/tween_motion_extensions.h"

namespace Orvane::UI::TimelineAnimations {

void OutOfScreenTranslationBehaviour::PrepareAnimation() {
    constexpr std::array EDGES{Edge::Right, Edge::Left, Edge::Up, Edge::Down};
    // A value outside the enum leaves no edge chosen; without this check the remainder below would
    // still pick one.
    if (m_AnimationType < AnimationType::InFromRight || m_AnimationType > AnimationType::OutToBottom) return;
    // The In and Out values list the edges in the same order, so the remainder finds the edge:
    // `OutToTop` is 6, and 6 % 4 = 2 is `Up`.
    m_Direction = EDGES[static_cast<std::size_t>(m_AnimationType) % EDGES.size()];
    m_Reverse = m_AnimationType >= AnimationType::OutToRight;
}

std::string_view OutOfScreenTranslationBehaviour::MissingReference() const {
    // Tested only with a rectangle at hand; the inherited check reports a missing one.
    if (m_AffectedTransform && !m_AffectedTransform->GetComponentInParent<Canvas>()) return "canvas";
    return UTATweenPlayableBehaviour::MissingReference();
}

void OutOfScreenTranslationBehaviour::Start() {
    RectTransform& rect = *m_AffectedTransform;
    // Taken before anything moves, since a rectangle without a home gets its present place as one.
    m_InScreenPosition = AddPositionStorer(rect);
    m_OutOfScreenPosition =
        Animation::Tweening::TweenMotionExtensions::GetOutOfScreenAnchoredPosition(rect, m_Direction);
    rect.SetPosition({Vector2(rect.Position()), m_InScreenPosition->Z});
    SetActive(true);
}

void OutOfScreenTranslationBehaviour::Progress(float progress) {
    // Measured from home, so that it ends there exactly.
    const float away = m_Reverse ? progress : 1.0f - progress;
    m_AffectedTransform->SetAnchoredPosition(
        LerpUnclamped(m_InScreenPosition->StoredPosition, m_OutOfScreenPosition, away));
}

void OutOfScreenTranslationBehaviour::End() {
    if (m_Reverse) SetActive(false);
}

void OutOfScreenTranslation::Reflect(Type<OutOfScreenTranslation>& type) {
    type.Base<UTATweenClip>();
    type.Field("m_AnimationType", &OutOfScreenTranslation::m_AnimationType);
}

void OutOfScreenTranslation::PrepareReferences(OutOfScreenTranslationBehaviour& clone,
                                               const TimelineDirector& resolver) const {
    UTATweenClip::PrepareReferences(clone, resolver);
    clone.m_AnimationType = m_AnimationType;
}

}  // namespace Orvane::UI::TimelineAnimations
