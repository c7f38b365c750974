#pragma once

#include <string>

#include "engine/timeline/timeline_asset.h"
#include "foundation/orvane.h"

namespace Orvane::Animation::Tweening {

/// A UI sequence of tweens, sounds and particles.
class TweenTimelineAsset : public TimelineAsset {
public:
    static void Reflect(Type<TweenTimelineAsset>& type);

    bool ShouldDisableInput = true;
};

class ITweenTimelineClip {
public:
    virtual ~ITweenTimelineClip() = default;

    virtual std::string GetDisplayName() const = 0;
};

/// A track of `ITweenTimelineClip`s, each named for what it does.
class TweenPlayableTrack : public Track {
public:
    void CreateTrackMixer() override;

protected:
    void OnCreateClip(TimelineClip& clip) const override { clip.duration = 0.25f; }
};

}  // namespace Orvane::Animation::Tweening
