/*
 * Makes the behaviours that start a sound or a particle system when a timeline clip begins. The
 * clip holds the settings, `CreatePlayable()` copies the template and writes the settings over it,
 * and `OnBehaviourPlay()` works from that copy alone. The particle reference is resolved at
 * creation, so the behaviour needs no director later.
 */
#include "ui/sequences/trigger_clips.h"

#include "audio/audio_manager.h"

namespace Orvane::Animation::Tweening {

void TweenTimelineAudioTriggerBehaviour::OnBehaviourPlay(const ClipFrame&) {
    // A number that matches no audio event is passed over in silence, while a missing particle
    // system throws.
    if (const auto event = Audio::AudioManager::IntToMainEnum(m_AudioEvent)) {
        Audio::AudioManager::Play(*event, {.pitch = m_Pitch, .customVolume = m_Volume});
    }
}

void TweenTimelineAudioTriggerClip::Reflect(Type<TweenTimelineAudioTriggerClip>& type) {
    type.Base<TweenTimelineTriggerClip>();
    type.Field("m_AudioEvent", &TweenTimelineAudioTriggerClip::m_AudioEvent);
    type.Field("m_Pitch", &TweenTimelineAudioTriggerClip::m_Pitch);
    type.Field("m_Volume", &TweenTimelineAudioTriggerClip::m_Volume);
}

std::unique_ptr<PlayableBehaviour> TweenTimelineAudioTriggerClip::CreatePlayable(TimelineDirector&) const {
    auto clone = std::make_unique<TweenTimelineAudioTriggerBehaviour>(template_);
    clone->m_AudioEvent = m_AudioEvent;
    clone->m_Pitch = m_Pitch;
    // An unset volume is handed on as empty and not as a number, which leaves the event's own in
    // force.
    clone->m_Volume = m_Volume;
    return clone;
}

void TweenTimelineParticleTriggerBehaviour::OnBehaviourPlay(const ClipFrame&) {
    if (!m_ParticleSystem) throw std::runtime_error("[TweenTimeline] No particle system specified");
    // Removes the particles still alive from an earlier play, so that a repeated trigger does not
    // add to them.
    if (m_ClearBeforePlay) m_ParticleSystem->Stop(WithChildren::Yes, LiveParticles::Clear);
    m_ParticleSystem->Play(m_IncludeChildren ? WithChildren::Yes : WithChildren::No);
}

void TweenTimelineParticleTriggerClip::Reflect(Type<TweenTimelineParticleTriggerClip>& type) {
    type.Base<TweenTimelineTriggerClip>();
    type.Field("m_ParticleSystem", &TweenTimelineParticleTriggerClip::m_ParticleSystem);
    type.Field("m_IncludeChildren", &TweenTimelineParticleTriggerClip::m_IncludeChildren);
    type.Field("m_ClearBeforePlay", &TweenTimelineParticleTriggerClip::m_ClearBeforePlay);
}

std::unique_ptr<PlayableBehaviour> TweenTimelineParticleTriggerClip::CreatePlayable(
    TimelineDirector& director) const {
    auto clone = std::make_unique<TweenTimelineParticleTriggerBehaviour>(template_);
    // A null result is stored as it is and raises the error only when the clip plays.
    clone->m_ParticleSystem = m_ParticleSystem.Resolve(director);
    clone->m_IncludeChildren = m_IncludeChildren;
    clone->m_ClearBeforePlay = m_ClearBeforePlay;
    return clone;
}

}  // namespace Orvane::Animation::Tweening
