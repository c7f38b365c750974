/*
 * Runs a clip through its phases: start, progress at 0, progress per frame, progress at 1, end.
 * Each progress value passes through `ComputeProgress` first, so a subclass can bend it.
 */
#include "ui/screens/clips/uta_base_clip.h"

#include <fmt/format.h>

namespace Orvane::UI::TimelineAnimations {

void UTABasePlayableBehaviour::OnBehaviourPlay(const ClipFrame&) {
    if (const std::string_view missing = MissingReference(); !missing.empty()) {
        throw std::runtime_error(fmt::format("[UTA] A clip cannot play without its {}", missing));
    }
    // Set only after the check, so that the pause of a clip that failed to play does no work.
    m_Started = true;
    Start();
    Progress(ComputeProgress(0.0f));
}

void UTABasePlayableBehaviour::ProcessFrame(const ClipFrame& frame) {
    Progress(ComputeProgress(InverseLerp(0.0f, frame.duration, frame.time)));
}

void UTABasePlayableBehaviour::OnBehaviourPause(const ClipFrame&) {
    // When a scene ends, the target may go before the director does.
    if (!m_Started || !MissingReference().empty()) return;
    Progress(ComputeProgress(1.0f));
    End();
}

}  // namespace Orvane::UI::TimelineAnimations
