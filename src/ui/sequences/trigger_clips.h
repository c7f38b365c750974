/*
 * Declares timeline clips that set off a sound or a particle system, each paired with the
 * behaviour that does the work. The clip is the stored side, with its settings and a template; the
 * behaviour is the playing side, made anew by `CreatePlayable()` with those settings copied in.
 * Changing a clip's fields therefore does not alter behaviours already made.
 */
#pragma once

#include <optional>

#include "engine/render/particle_system.h"
#include "engine/timeline/scene_reference.h"
#include "ui/sequences/tween_timeline_asset.h"

namespace Orvane::Animation::Tweening {

/// Base of the clips that set something off at their start.
class TweenTimelineTriggerClip : public PlayableAsset, public ITweenTimelineClip {
public:
    static void Reflect(Type<TweenTimelineTriggerClip>& type) { type.Base<PlayableAsset>(); }

    // A nominal length: the behaviours here act when their clip starts and do nothing at its end.
    float Duration() const override { return 0.1f; }
    ClipCaps clipCaps() const override { return ClipCaps::Extrapolation; }
};

class TweenTimelineAudioTriggerBehaviour : public PlayableBehaviour {
public:
    void OnBehaviourPlay(const ClipFrame& frame) override;

    int m_AudioEvent = 0;
    float m_Pitch = 1.0f;
    std::optional<float> m_Volume;
};

/// Plays one audio event.
class TweenTimelineAudioTriggerClip : public TweenTimelineTriggerClip {
public:
    static void Reflect(Type<TweenTimelineAudioTriggerClip>& type);

    std::unique_ptr<PlayableBehaviour> CreatePlayable(TimelineDirector& director) const override;
    std::string GetDisplayName() const override { return "Audio"; }

    int m_AudioEvent = 0;  ///< Its number in the audio manager's main enumeration.
    float m_Pitch = 1.0f;
    std::optional<float> m_Volume;  ///< None for the event's own.
    // The starting point of each new behaviour. Its event, pitch and volume are overwritten from
    // the fields above, so values set in it have no effect.
    TweenTimelineAudioTriggerBehaviour template_;
};

class TweenTimelineParticleTriggerBehaviour : public PlayableBehaviour {
public:
    void OnBehaviourPlay(const ClipFrame& frame) override;

    // Must be set by the time the clip plays, or `OnBehaviourPlay()` throws.
    Ref<ParticleSystem> m_ParticleSystem;
    bool m_IncludeChildren = true;
    bool m_ClearBeforePlay = true;
};

/// Plays a particle system.
class TweenTimelineParticleTriggerClip : public TweenTimelineTriggerClip {
public:
    static void Reflect(Type<TweenTimelineParticleTriggerClip>& type);

    std::unique_ptr<PlayableBehaviour> CreatePlayable(TimelineDirector& director) const override;
    std::string GetDisplayName() const override { return "Particle"; }

    SceneReference<ParticleSystem> m_ParticleSystem;
    // Governs the start alone: when this is false and `m_ClearBeforePlay` is true, the children
    // are stopped and cleared but not started again.
    bool m_IncludeChildren = true;
    bool m_ClearBeforePlay = true;  ///< Clears the children too, whatever `m_IncludeChildren`.
    TweenTimelineParticleTriggerBehaviour template_;
};

}  // namespace Orvane::Animation::Tweening
