/*
 * Describes a clip that holds the settings of a tween, names itself after its animation kind, and
 * makes the behaviour that runs the tween.
 */
#pragma once

#include "engine/timeline/scene_reference.h"
#include "ui/sequences/tween_playable_behaviour.h"
#include "ui/sequences/tween_timeline_asset.h"

namespace Orvane::Animation::Tweening {

/// Starts one tween that lasts as long as the clip.
class TweenTimelineClip : public PlayableAsset, public ITweenTimelineClip, public TweenClipParameters {
public:
    static void Reflect(Type<TweenTimelineClip>& type);

    std::unique_ptr<PlayableBehaviour> CreatePlayable(TimelineDirector& director) const override;
    ClipCaps clipCaps() const override { return ClipCaps::Extrapolation; }
    std::string GetDisplayName() const override { return EnumName(m_AnimationType); }

    SceneReference<Transform> m_AffectedTransform;
    SceneReference<Transform> m_TargetTransformParameter;
    SceneReference<Transform> m_InitialTransformParameter;
    // Copied for each playable, after which the clip's own parameters and resolved references
    // overwrite those in the copy.
    TweenPlayableBehaviour template_;
};

}  // namespace Orvane::Animation::Tweening
