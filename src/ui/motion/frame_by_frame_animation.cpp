/*
 * Collects the children once in Awake, then lets Update switch the current one off and its
 * successor on when the clock passes the delay.
 */
#include "ui/motion/frame_by_frame_animation.h"

namespace Orvane::UI::Widgets {

void FrameByFrameAnimation::Reflect(Type<FrameByFrameAnimation>& type) {
    type.Field("m_DelayBetweenFrames", &FrameByFrameAnimation::m_DelayBetweenFrames);
    type.State("m_CurrentFrame", [](FrameByFrameAnimation& self) { return self.m_CurrentFrame; });
}

void FrameByFrameAnimation::Awake() {
    for (const Transform* child : GetTransform().Children()) m_Frames.emplace_back(child->GetObject());
    m_FrameCount = static_cast<int>(m_Frames.size());
    for (int i = 0; i < m_FrameCount; ++i) m_Frames[i]->SetActive(i == 0);
}

void FrameByFrameAnimation::Update() {
    m_Clock += Time::Delta();
    if (m_FrameCount == 0 || m_Clock <= m_DelayBetweenFrames) return;
    // Subtracting instead of zeroing carries the excess over: at 0.53 with a delay of 0.5, 0.03
    // counts towards the next frame.
    m_Clock -= m_DelayBetweenFrames;
    m_Frames[m_CurrentFrame]->SetActive(false);
    m_CurrentFrame = (m_CurrentFrame + 1) % m_FrameCount;
    m_Frames[m_CurrentFrame]->SetActive(true);
}

}  // namespace Orvane::UI::Widgets
