/*
 * Tells the UI clips that a play begins, and resets the length of those that have a fixed one.
 */
#include "ui/screens/uta_playable_track.h"

#include "ui/screens/clips/other_animation.h"

namespace Orvane::UI::TimelineAnimations {

void UTAPlayableTrack::OnPlay(const TimelineDirector& director) const {
    for (const TimelineClip& clip : clips) {
        if (const auto* core = dynamic_cast<const UTAClipCore*>(clip.asset.get()))
            core->OnTrackPlay(director);
    }
}

void UTAPlayableTrack::CreateTrackMixer() {
    for (TimelineClip& clip : clips) {
        // Clips of other kinds keep the length they were given.
        if (dynamic_cast<const OtherAnimation*>(clip.asset.get())) clip.duration = clip.asset->Duration();
    }
}

}  // namespace Orvane::UI::TimelineAnimations
