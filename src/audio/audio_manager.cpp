/*
 * Sets the audio manager up, pauses and resumes sounds, and moves the mixer faders. Static calls
 * that need the manager fetch the singleton and return quietly when there is none. Pausing walks
 * the table of tracked sounds that the play and stop code fills and empties, and one global pause
 * flag outranks the calls for single events and emitters. Volume is handled in decibels; the
 * levels found in Awake are kept so that a silenced fader can be restored.
 */
#include "audio/audio_manager.h"

#include "engine/reflect/registry.h"
#include "foundation/cheats/cheat_attributes.h"
#include "foundation/text/number_extensions.h"

namespace Orvane::Audio {
namespace {

// A tracked entry can outlast its emitter, so the reference is tested before use.
void SetPaused(const Ref<SoundEmitter>& source, bool pause) {
    if (source) pause ? source->Pause() : source->Unpause();
}

// A mixer group may be left unassigned; its volume calls then have no effect.
void SetFader(const std::shared_ptr<MixerGroup>& group, std::string_view parameter, float decibels) {
    if (group) group->SetParameter(parameter, decibels);
}

}  // namespace

void AudioManager::Reflect(Type<AudioManager>& type) {
    type.Field("m_AudioEventFile", &AudioManager::m_AudioEventFile);
    type.Field("m_InitialSourceCount", &AudioManager::m_InitialSourceCount);
    type.Field("m_MainAudioMixer", &AudioManager::m_MainAudioMixer);
    type.Field("m_AmbienceAudioMixer", &AudioManager::m_AmbienceAudioMixer);
    type.Field("m_SoundEffectAudioMixer", &AudioManager::m_SoundEffectAudioMixer);
    type.State("m_AudioActive", &AudioManager::m_AudioActive);
    type.State("m_AudioPaused", &AudioManager::m_AudioPaused);
    type.Method("PlayEvent", &AudioManager::PlayEvent);
    type.Method("StopEvent", &AudioManager::StopEvent);
    type.Method("OnDestroyTransform", &AudioManager::OnDestroyTransform);
    type.StaticMethod("AudioManagerStopMusic", &AudioManagerStopMusic)
        .Mark(DebugTools::ToggleCheatAttribute("Enable ambience sounds", true));
}

void AudioManager::Awake() {
    m_MainAudioEnumType = FindAudioEnumType();
    // With a count of 0 the pool starts empty, and TakePooledSource adds emitters as they are
    // needed.
    for (int i = 0; i < m_InitialSourceCount; ++i) AddNew2DAudioSourceComponent();
    // This is the level that VolumeOn returns to until SetVolume stores another.
    if (m_MainAudioMixer) m_SavedMainMixerVolume = m_MainAudioMixer->GetParameter(MAIN_AUDIO_MIXER_VOLUME);
    if (m_AmbienceAudioMixer) {
        m_SavedAmbienceMixerVolume = m_AmbienceAudioMixer->GetParameter(AMBIENCE_AUDIO_MIXER_VOLUME);
    }
}

const TypeInfo* AudioManager::FindAudioEnumType() {
    for (const Module module : {Module::Game, Module::Samples}) {
        for (const TypeInfo* type : Registry::TypesOf(module)) {
            if (type->FindAttribute<AudioEnumAttribute>()) return type;
        }
    }
    return nullptr;
}

std::optional<AudioEventName> AudioManager::IntToMainEnum(int i) {
    const auto self = Instance();
    if (!self || !self->m_MainAudioEnumType) return std::nullopt;
    // The number is turned into the enumerator's name because events are keyed by text.
    return AudioEventName(EnumName(self->m_MainAudioEnumType->enumerators, i));
}

void AudioManager::AudioPause() {
    if (const auto self = Instance()) self->PauseAllSounds(true);
}

void AudioManager::AudioUnpause() {
    if (const auto self = Instance()) self->PauseAllSounds(false);
}

void AudioManager::AudioPaused(bool pause) {
    pause ? AudioPause() : AudioUnpause();
}

void AudioManager::Pause(const AudioEventName& e) {
    PauseEvent(e.text, true);
}

void AudioManager::Unpause(const AudioEventName& e) {
    PauseEvent(e.text, false);
}

void AudioManager::Pause(const Ref<SoundEmitter>& customSource) {
    PauseSource(customSource, true);
}

void AudioManager::Unpause(const Ref<SoundEmitter>& customSource) {
    PauseSource(customSource, false);
}

void AudioManager::PauseAllSounds(bool pause) {
    // The exchange stores the new state and yields the old one, so a repeated call stops here. The
    // flag does more than guard this loop: _PlayEvent refuses new sounds while it is set, and
    // _Play holds back those whose delay runs out.
    if (std::exchange(m_AudioPaused, pause) == pause) return;
    // Resuming reaches every tracked sound, including one that was paused singly beforehand.
    for (const auto& [eventName, tracked] : m_BeingPlayedSourcesData) {
        for (const SoundData& sound : tracked) SetPaused(sound.Source, pause);
    }
}

void AudioManager::PauseEvent(const std::string& eventName, bool pause) {
    const auto self = Instance();
    if (!self) return;
    // A name that was never played gets an empty list here, and the loop does nothing.
    for (const SoundData& sound : self->m_BeingPlayedSourcesData[eventName]) PauseSource(sound.Source, pause);
}

void AudioManager::PauseSource(const Ref<SoundEmitter>& source, bool pause) {
    // During a global pause a single Unpause would make one sound heard amid the silence, so the
    // flag is checked first.
    if (const auto self = Instance(); self && !self->m_AudioPaused) SetPaused(source, pause);
}

void AudioManager::SetVolume(float value) {
    const auto self = Instance();
    if (!self) return;
    // The level is saved before it is applied, so a later VolumeOff and VolumeOn come back to it.
    self->m_SavedMainMixerVolume =
        NumberExtensions::Remap(value, 0.0f, 1.0f, MixerGroup::SILENT_DECIBELS, MixerGroup::MAX_DECIBELS);
    // Applying it through VolumeOn also ends a silence set by VolumeOff.
    VolumeOn();
}

void AudioManager::VolumeOff() {
    // The saved level is left alone, which is what lets VolumeOn restore it.
    if (const auto self = Instance()) self->_SetVolume(MixerGroup::SILENT_DECIBELS);
}

void AudioManager::VolumeOn() {
    if (const auto self = Instance()) self->_SetVolume(self->m_SavedMainMixerVolume);
}

void AudioManager::_SetVolume(float decibels) {
    SetFader(m_MainAudioMixer, MAIN_AUDIO_MIXER_VOLUME, decibels);
}

void AudioManager::AudioManagerStopMusic(bool toggleValue) {
    if (const auto self = Instance())
        toggleValue ? self->EnableAmbienceSounds() : self->DisableAmbienceSounds();
}

void AudioManager::EnableAmbienceSounds() {
    // The level comes from Awake; SetVolume concerns the main fader alone and does not alter it.
    SetFader(m_AmbienceAudioMixer, AMBIENCE_AUDIO_MIXER_VOLUME, m_SavedAmbienceMixerVolume);
}

void AudioManager::DisableAmbienceSounds() {
    SetFader(m_AmbienceAudioMixer, AMBIENCE_AUDIO_MIXER_VOLUME, MixerGroup::SILENT_DECIBELS);
}

}  // namespace Orvane::Audio
