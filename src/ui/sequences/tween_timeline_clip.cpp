/*
 * Exposes the clip's settings to reflection and turns them into a behaviour that can run. Each
 * call of `CreatePlayable` yields a separate object that the caller owns, so several can come from
 * one clip. Plain settings are copied as they are, while scene references are resolved against the
 * given director.
 */
#include "ui/sequences/tween_timeline_clip.h"

namespace Orvane::Animation::Tweening {

// The parameters inherited from `TweenClipParameters` are registered here one by one, so a new one
// needs its own line.
void TweenTimelineClip::Reflect(Type<TweenTimelineClip>& type) {
    type.Base<PlayableAsset>();
    type.Field("m_AffectedTransform", &TweenTimelineClip::m_AffectedTransform);
    type.Field("m_SetInitialValuesAtStart", &TweenTimelineClip::m_SetInitialValuesAtStart);
    type.Field("m_AnimationType", &TweenTimelineClip::m_AnimationType);
    type.Field("m_Curve", &TweenTimelineClip::m_Curve);
    type.Field("m_TargetVector3Parameter", &TweenTimelineClip::m_TargetVector3Parameter);
    type.Field("m_InitialVector3Parameter", &TweenTimelineClip::m_InitialVector3Parameter);
    type.Field("m_TargetColorParameter", &TweenTimelineClip::m_TargetColorParameter);
    type.Field("m_InitialColorParameter", &TweenTimelineClip::m_InitialColorParameter);
    type.Field("m_TargetTransformParameter", &TweenTimelineClip::m_TargetTransformParameter);
    type.Field("m_InitialTransformParameter", &TweenTimelineClip::m_InitialTransformParameter);
    type.Field("m_TargetFloatParameter", &TweenTimelineClip::m_TargetFloatParameter);
    type.Field("m_InitialFloatParameter", &TweenTimelineClip::m_InitialFloatParameter);
    type.Field("m_ScreenDirectionParameter", &TweenTimelineClip::m_ScreenDirectionParameter);
    type.Field("m_BooleanParameter", &TweenTimelineClip::m_BooleanParameter);
}

std::unique_ptr<PlayableBehaviour> TweenTimelineClip::CreatePlayable(TimelineDirector& director) const {
    auto clone = std::make_unique<TweenPlayableBehaviour>(template_);
    // Assigns just the `TweenClipParameters` part, replacing whatever `template_` held there; a
    // field added to that struct is carried over with no change here.
    static_cast<TweenClipParameters&>(*clone) = *this;
    clone->m_AffectedTransform = m_AffectedTransform.Resolve(director);
    clone->m_TargetTransformParameter = m_TargetTransformParameter.Resolve(director);
    clone->m_InitialTransformParameter = m_InitialTransformParameter.Resolve(director);
    return clone;
}

}  // namespace Orvane::Animation::Tweening
