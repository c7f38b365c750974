#pragma once

#include "engine/timeline/track.h"
#include "foundation/orvane.h"

namespace Orvane::UI::TimelineAnimations {

/// Base of the tracks of a screen animation.
class UTABaseTrack : public Track {
protected:
    UTABaseTrack() = default;
};

/// A track of clips that animate the UI.
class UTAPlayableTrack : public UTABaseTrack {
public:
    void OnPlay(const TimelineDirector& director) const;
    void CreateTrackMixer() override;

protected:
    void OnCreateClip(TimelineClip& clip) const override { clip.duration = 0.2f; }
};

}  // namespace Orvane::UI::TimelineAnimations
