/*
 * Passes two operations from a screen animation down to its tracks: preparing the UI clips when a
 * play starts, and giving duplicated scene references in event tracks keys of their own.
 */
#include "ui/screens/uta_timeline_asset.h"

#include "ui/screens/events/uta_event_track.h"
#include "ui/screens/uta_playable_track.h"

namespace Orvane::UI::TimelineAnimations {

void UTATimelineAsset::Reflect(Type<UTATimelineAsset>& type) {
    type.Base<TimelineAsset>();
    type.Field("m_ShouldBreakInteractions", &UTATimelineAsset::m_ShouldBreakInteractions);
}

void UTATimelineAsset::OnPlay(const TimelineDirector& director) const {
    for (const Track* track : AllTracks()) {
        if (const auto* playable = dynamic_cast<const UTAPlayableTrack*>(track)) playable->OnPlay(director);
    }
}

void UTATimelineAsset::UnlinkDuplicateReferences(TimelineDirector& director) {
    // One set serves all the tracks, so a key met in one is known in the next.
    ReferenceKeys keys;
    for (const auto& track : tracks) {
        if (auto* events = dynamic_cast<UTAEventTrack*>(track.get()))
            events->UnlinkDuplicateReferences(director, keys);
    }
}

}  // namespace Orvane::UI::TimelineAnimations
