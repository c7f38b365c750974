/*
 * Turns timeline clips into calls on scene objects. Each clip makes a behaviour that carries the
 * director as its context and makes the calls when the clip starts in playback. Unlinking passes
 * one set of keys down from track to clip to event.
 */
#include "ui/screens/events/uta_event_track.h"

namespace Orvane::UI::TimelineAnimations {

void UTAEventBehaviour::OnBehaviourPlay(const ClipFrame& frame) {
    if (frame.isPlayback) Trigger();
}

void UTAEventBehaviour::Trigger() const {
    if (m_Event) m_Event->Invoke(*m_Context);
}

void UTAEvent::Reflect(Type<UTAEvent>& type) {
    type.Base<PlayableAsset>();
    type.Field("m_Event", &UTAEvent::m_Event);
}

std::unique_ptr<PlayableBehaviour> UTAEvent::CreatePlayable(TimelineDirector& director) const {
    auto clone = std::make_unique<UTAEventBehaviour>(template_);
    clone->SetContext(director);
    // Shared rather than copied, so keys changed by unlinking also reach behaviours that already
    // exist.
    clone->m_Event = m_Event;
    return clone;
}

void UTAEvent::UnlinkDuplicateReferences(TimelineDirector& director, ReferenceKeys& keys) {
    if (m_Event) m_Event->UnlinkDuplicateReferences(director, keys);
}

void UTAEventTrack::CreateTrackMixer() {
    for (TimelineClip& clip : clips) {
        // A `UTAEvent` stretched to 1.5 goes back to 0.2 here.
        if (clip.asset) clip.duration = clip.asset->Duration();
    }
}

void UTAEventTrack::UnlinkDuplicateReferences(TimelineDirector& director, ReferenceKeys& keys) {
    for (TimelineClip& clip : clips) {
        if (auto* event = dynamic_cast<UTAEvent*>(clip.asset.get()))
            event->UnlinkDuplicateReferences(director, keys);
    }
}

}  // namespace Orvane::UI::TimelineAnimations
