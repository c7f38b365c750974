/*
 * Describes clips and tracks to reflection, and checks and completes clips once they are loaded.
 */
#include "engine/timeline/track.h"

namespace Engine {

void TimelineClip::Reflect(Type<TimelineClip>& type) {
    type.Field("displayName", &TimelineClip::displayName);
    type.Field("start", &TimelineClip::start);
    type.Field("duration", &TimelineClip::duration);
    type.Field("hold", &TimelineClip::hold);
    type.Field("asset", &TimelineClip::asset);
}

void Track::Reflect(Type<Track>& type) {
    type.Field("clips", &Track::clips);
}

void Track::OnAfterDeserialize() {
    for (TimelineClip& clip : clips) {
        if (clip.start < 0.0f || clip.duration < 0.0f) throw ValueError("a clip's times cannot be negative");
        // Without an asset there is nothing to ask about holding or length, and PlayGraph makes no
        // node for it.
        if (!clip.asset) continue;
        if (clip.hold && clip.asset->clipCaps() != ClipCaps::Extrapolation) {
            throw ValueError("this kind of clip cannot hold");
        }
        // Zero means that the data gave no length, so the track supplies one.
        if (clip.duration == 0.0f) OnCreateClip(clip);
    }
}

void GroupTrack::Reflect(Type<GroupTrack>& type) {
    type.Base<Track>();
    type.Field("tracks", &GroupTrack::tracks);
}

}  // namespace Engine
