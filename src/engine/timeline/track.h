#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/timeline/playable.h"

namespace Engine {

/// A stretch of a track in which one asset plays.
struct TimelineClip {
    static void Reflect(Type<TimelineClip>& type);

    float End() const { return start + duration; }

    std::string displayName;
    float start = 0.0f;     ///< Seconds.
    float duration = 0.0f;  ///< Seconds; left at 0 in data, the track chooses it.
    bool hold = false;      ///< Extrapolates: it stays on its last frame until the track's next clip.
    std::unique_ptr<PlayableAsset> asset;
};

/// A row of clips.
class Track {
public:
    static void Reflect(Type<Track>& type);

    virtual ~Track() = default;

    /// Checks the clips and completes them.
    void OnAfterDeserialize();

    /// Called whenever a graph is built, before the clips are read.
    virtual void CreateTrackMixer() {}

    std::vector<TimelineClip> clips;

protected:
    /// Gives a new clip, which has its asset, its length.
    virtual void OnCreateClip(TimelineClip& clip) const { clip.duration = clip.asset->Duration(); }
};

using Tracks = std::vector<std::unique_ptr<Track>>;

/// A folder of tracks.
class GroupTrack : public Track {
public:
    static void Reflect(Type<GroupTrack>& type);

    Tracks tracks;
};

}  // namespace Engine
