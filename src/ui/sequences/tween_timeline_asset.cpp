/*
 * Registers the asset's input setting for reflection, and labels a track's clips when its mixer is
 * created; a clip whose asset offers no name keeps its label.
 */
#include "ui/sequences/tween_timeline_asset.h"

namespace Orvane::Animation::Tweening {

void TweenTimelineAsset::Reflect(Type<TweenTimelineAsset>& type) {
    type.Base<TimelineAsset>();
    type.Field("ShouldDisableInput", &TweenTimelineAsset::ShouldDisableInput);
}

void TweenPlayableTrack::CreateTrackMixer() {
    for (TimelineClip& clip : clips) {
        if (const auto* named = dynamic_cast<const ITweenTimelineClip*>(clip.asset.get())) {
            clip.displayName = named->GetDisplayName();
        }
    }
}

}  // namespace Orvane::Animation::Tweening
