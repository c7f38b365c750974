#pragma once

#include "engine/core/asset.h"
#include "engine/timeline/track.h"

namespace Engine {

/// Tracks of clips on one time line, from data/timelines/NAME.json.
class TimelineAsset : public Asset {
public:
    static void Reflect(Type<TimelineAsset>& type);

    /// Seconds until its last clip ends.
    float Duration() const;
    /// The root tracks and those in groups, depth first.
    std::vector<Track*> AllTracks() const;

    Tracks tracks;  ///< The root tracks.
};

}  // namespace Engine
