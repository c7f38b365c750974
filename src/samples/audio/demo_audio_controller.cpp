/*
 * Turns key presses into calls on the static audio manager and reads the mixer's volume back for
 * display. Update polls the keys and calls the same three methods that Reflect exposes by name, so
 * keys and buttons share one path. The two toggles rest on flags kept here, which are flipped
 * first and then passed on; they are not read back from the manager.
 */
#include "samples/audio/demo_audio_controller.h"

#include "audio/audio_manager.h"
#include "foundation/text/number_extensions.h"

namespace Orvane::Demos {

using Audio::AudioManager;

void DEMO_AudioController::Reflect(Type<DEMO_AudioController>& type) {
    type.Field("m_MainAudioMixer", &DEMO_AudioController::m_MainAudioMixer);
    type.Field("m_StopAllSoundsKeycode", &DEMO_AudioController::m_StopAllSoundsKeycode);
    type.Field("m_DEBUGAudioEnable", &DEMO_AudioController::m_DEBUGAudioEnable);
    type.Field("m_PauseAllSoundsKeyCode", &DEMO_AudioController::m_PauseAllSoundsKeyCode);
    type.Field("m_DEBUGSoundsPaused", &DEMO_AudioController::m_DEBUGSoundsPaused);
    type.Field("m_SetVolumeOnKeyCode", &DEMO_AudioController::m_SetVolumeOnKeyCode);
    type.Field("m_SetVolumeOffKeyCode", &DEMO_AudioController::m_SetVolumeOffKeyCode);
    type.Field("m_SetGlobalVolumeKeycode", &DEMO_AudioController::m_SetGlobalVolumeKeycode);
    type.Field("m_GlobalVolumeValue", &DEMO_AudioController::m_GlobalVolumeValue);
    type.State("m_DEBUGCurrentValue", &DEMO_AudioController::m_DEBUGCurrentValue);
    type.Method("StopAllSounds", &DEMO_AudioController::StopAllSounds);
    type.Method("PauseAllSounds", &DEMO_AudioController::PauseAllSounds);
    type.Method("SetGlobalVolume", &DEMO_AudioController::SetGlobalVolume);
}

void DEMO_AudioController::Update() {
    // The keys are tested one by one, so several can act in the same frame, in this order. If
    // volume on and volume off are pressed together, off is called last.
    if (Input::WasKeyPressed(m_StopAllSoundsKeycode)) StopAllSounds();
    if (Input::WasKeyPressed(m_SetGlobalVolumeKeycode)) SetGlobalVolume();
    if (Input::WasKeyPressed(m_PauseAllSoundsKeyCode)) PauseAllSounds();
    if (Input::WasKeyPressed(m_SetVolumeOnKeyCode)) AudioManager::VolumeOn();
    if (Input::WasKeyPressed(m_SetVolumeOffKeyCode)) AudioManager::VolumeOff();
}

void DEMO_AudioController::FixedUpdate() {
    // The mixer has to be assigned: without it this throws before the pointer is used.
    if (!m_MainAudioMixer) ThrowMissingReference();
    const float decibels = m_MainAudioMixer->GetParameter(AudioManager::MAIN_AUDIO_MIXER_VOLUME);
    // The silent level shows as 0 and the loudest as 1. The scale runs over decibels, so it is not
    // a measure of amplitude.
    m_DEBUGCurrentValue =
        NumberExtensions::Remap(decibels, MixerGroup::SILENT_DECIBELS, MixerGroup::MAX_DECIBELS, 0.0f, 1.0f);
}

void DEMO_AudioController::StopAllSounds() {
    // From the default of true, the first call sends false and the second sends true again.
    m_DEBUGAudioEnable = !m_DEBUGAudioEnable;
    AudioManager::AudioEnabled(m_DEBUGAudioEnable);
}

void DEMO_AudioController::PauseAllSounds() {
    m_DEBUGSoundsPaused = !m_DEBUGSoundsPaused;
    if (m_DEBUGSoundsPaused) {
        AudioManager::AudioPause();
    } else {
        AudioManager::AudioUnpause();
    }
}

void DEMO_AudioController::SetGlobalVolume() {
    AudioManager::SetVolume(m_GlobalVolumeValue);
}

}  // namespace Orvane::Demos
