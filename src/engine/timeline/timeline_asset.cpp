/*
 * Describes a timeline's stored fields and flattens its nested tracks into one list, from which
 * its duration is computed.
 */
#include "engine/timeline/timeline_asset.h"

#include "engine/scene/resources.h"

namespace Engine {
namespace {

void Collect(const Tracks& tracks, std::vector<Track*>& all) {
    for (const auto& track : tracks) {
        if (track) all.push_back(track.get());
        // A group is itself listed before its members, as it can hold clips too. A null track
        // casts to null and is skipped.
        if (const auto* group = dynamic_cast<GroupTrack*>(track.get())) Collect(group->tracks, all);
    }
}

}  // namespace

void TimelineAsset::Reflect(Type<TimelineAsset>& type) {
    type.Mark(AssetFiles("timelines"));
    type.Field("name", &TimelineAsset::name);
    type.Field("tracks", &TimelineAsset::tracks);
}

float TimelineAsset::Duration() const {
    // Stays 0 for a timeline without clips.
    float duration = 0.0f;
    for (const Track* track : AllTracks()) {
        for (const TimelineClip& clip : track->clips) duration = std::max(duration, clip.End());
    }
    return duration;
}

std::vector<Track*> TimelineAsset::AllTracks() const {
    std::vector<Track*> all;
    Collect(tracks, all);
    return all;
}

}  // namespace Engine
