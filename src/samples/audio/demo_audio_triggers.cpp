/*
 * Plays one chosen audio event and keeps the emitter that comes back, so that later calls can
 * pause or stop that very sound. StartSound holds the steps both triggers share and ends in the
 * virtual Play. The 3D trigger replaces just that last step, adding its transform to the same
 * options.
 */
#include "samples/audio/demo_audio_triggers.h"

namespace Orvane::Demos {

using Audio::AudioManager;

void DEMO_AudioTrigger2D::Reflect(Type<DEMO_AudioTrigger2D>& type) {
    type.Field("m_AudioEnum", &DEMO_AudioTrigger2D::m_AudioEnum);
    type.Field("m_IsLooping", &DEMO_AudioTrigger2D::m_IsLooping);
    type.Field("m_StopLastSound", &DEMO_AudioTrigger2D::m_StopLastSound);
    type.Field("m_DelayToStart", &DEMO_AudioTrigger2D::m_DelayToStart);
    type.Field("m_TimeToFadeInSound", &DEMO_AudioTrigger2D::m_TimeToFadeInSound);
    type.Field("m_TimeToFadeOutSound", &DEMO_AudioTrigger2D::m_TimeToFadeOutSound);
    type.Field("m_UseCustomVolume", &DEMO_AudioTrigger2D::m_UseCustomVolume);
    type.Field("m_CustomVolume", &DEMO_AudioTrigger2D::m_CustomVolume);
    type.Field("m_StartKeycode", &DEMO_AudioTrigger2D::m_StartKeycode);
    type.Field("m_StopKeycode", &DEMO_AudioTrigger2D::m_StopKeycode);
    type.Field("m_PauseKeycode", &DEMO_AudioTrigger2D::m_PauseKeycode);
    type.State("m_AudioPaused", &DEMO_AudioTrigger2D::m_AudioPaused);
    type.State("m_UsedSource", &DEMO_AudioTrigger2D::m_UsedSource);
    type.Method("StartSound", &DEMO_AudioTrigger2D::StartSound);
    type.Method("StopSound", &DEMO_AudioTrigger2D::StopSound);
    type.Method("PauseSound", &DEMO_AudioTrigger2D::PauseSound);
}

void DEMO_AudioTrigger2D::Update() {
    // Each key is tested on its own, so actions bound to one key all run in the same frame: start,
    // then stop, then pause.
    if (Input::WasKeyPressed(m_StartKeycode)) StartSound();
    if (Input::WasKeyPressed(m_StopKeycode)) StopSound();
    if (Input::WasKeyPressed(m_PauseKeycode)) PauseSound();
}

void DEMO_AudioTrigger2D::StartSound() {
    if (m_AudioEnum == DEMO_AudioEvents::None) return;
    // This must come before Play, which overwrites m_UsedSource: afterwards the previous emitter
    // could no longer be reached from here. The old sound gets its fade-out time.
    if (m_StopLastSound) StopSound();
    // A new sound starts unpaused, so the next PauseSound has to pause it and not resume it.
    m_AudioPaused = false;
    Play();
}

void DEMO_AudioTrigger2D::StopSound() {
    AudioManager::Stop(m_AudioEnum, m_TimeToFadeOutSound);
    // There is an emitter to name only after a Play that returned one. The reference is kept after
    // the stop.
    if (m_UsedSource) AudioManager::Stop(m_AudioEnum, m_UsedSource, m_TimeToFadeOutSound);
}

void DEMO_AudioTrigger2D::PauseSound() {
    // Without an emitter the flag must stay as it is, or the first real call would resume instead
    // of pausing.
    if (!m_UsedSource) return;
    m_AudioPaused = !m_AudioPaused;
    if (m_AudioPaused) {
        AudioManager::Pause(m_UsedSource);
    } else {
        AudioManager::Unpause(m_UsedSource);
    }
}

AudioManager::PlayOptions DEMO_AudioTrigger2D::Options() const {
    // The custom volume is left empty unless it is switched on, which keeps 0 usable as a real
    // volume. The pitch is fixed at 1.
    return {.loop = m_IsLooping,
            .pitch = 1.0f,
            .customVolume = m_UseCustomVolume ? std::optional(m_CustomVolume) : std::nullopt,
            .timeToFadeIn = m_TimeToFadeInSound,
            .delay = m_DelayToStart};
}

void DEMO_AudioTrigger2D::Play() {
    m_UsedSource = AudioManager::Play(m_AudioEnum, Options());
}

void DEMO_AudioTrigger3D::Play() {
    m_UsedSource = AudioManager::Play(m_AudioEnum, GetTransform(), Options());
}

}  // namespace Orvane::Demos
