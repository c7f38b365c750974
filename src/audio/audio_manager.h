#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "audio/audio_event_name.h"
#include "audio/audio_events_data.h"
#include "engine/audio/sound_emitter.h"
#include "foundation/patterns/singleton_behaviour.h"

namespace Orvane::Audio {

/// Plays sounds by audio event, on emitters that it reuses. With no manager in the scene, the static
/// operations do nothing.
///
///     AudioManager::Play(AudioEvent::BGM, camera, {.loop = true, .customVolume = 0.2f});
class AudioManager : public Programming::Patterns::SingletonBehaviour<AudioManager> {
public:
    static constexpr float TIME_TO_FADE_IN = 0.0f;
    static constexpr float TIME_TO_FADE_OUT = 0.25f;
    static constexpr float DELAY = 0.0f;
    static constexpr std::string_view MAIN_AUDIO_MIXER_VOLUME = "MainVolume";
    static constexpr std::string_view AMBIENCE_AUDIO_MIXER_VOLUME = "AmbienceVolume";
    static constexpr float PRESET_AUDIO_SOURCE_MAX_DISTANCE = 25.0f;

    struct PlayOptions {
        bool loop = false;
        std::optional<float> pitch;
        std::optional<float> customVolume;  ///< In place of the event's own.
        float timeToFadeIn = TIME_TO_FADE_IN;
        float delay = DELAY;
    };

    static void Reflect(Type<AudioManager>& type);

    // Each gives the emitter that it used, or none when nothing plays.
    static Ref<SoundEmitter> Play(const AudioEventName& e) { return Play(e, PlayOptions()); }
    static Ref<SoundEmitter> Play(const AudioEventName& e, const PlayOptions& options);
    static Ref<SoundEmitter> Play(const AudioEventName& e, const Ref<Transform>& sourcePos) {
        return Play(e, sourcePos, PlayOptions());
    }
    static Ref<SoundEmitter> Play(const AudioEventName& e, const Ref<Transform>& sourcePos,
                                  const PlayOptions& options);

    static void Stop(const AudioEventName& e, float timeToFadeOut = TIME_TO_FADE_OUT);
    static void Stop(const AudioEventName& e, const Ref<SoundEmitter>& customSource,
                     float timeToFadeOut = TIME_TO_FADE_OUT);
    static void StopSoundsOnTransform(const Ref<Transform>& targetTransform);
    /// Switching off fades everything out; switching on restarts nothing.
    static void AudioEnabled(bool enabled);

    static void AudioPause();
    static void AudioUnpause();
    [[deprecated(
        "This method is deprecated. Consider using the 'AudioPause' or 'AudioUnpause' instead")]] static void
    AudioPaused(bool pause);
    // These do nothing while all audio is paused.
    static void Pause(const AudioEventName& e);
    static void Unpause(const AudioEventName& e);
    static void Pause(const Ref<SoundEmitter>& customSource);
    static void Unpause(const Ref<SoundEmitter>& customSource);

    /// From 0 to 1, over the main fader's whole range in decibels.
    static void SetVolume(float value);
    static void VolumeOff();
    static void VolumeOn();
    /// True restores the ambience, false silences it.
    static void AudioManagerStopMusic(bool toggleValue);

    /// The event with that number in the marked enumeration; none when there is no such enumeration.
    static std::optional<AudioEventName> IntToMainEnum(int i);
    /// The game's first marked enumeration, or else the samples'. Null when neither has one.
    static const TypeInfo* FindAudioEnumType();

    void PlayEvent(const std::string& eventName);
    void StopEvent(const std::string& eventName);
    void OnDestroyTransform(const Ref<Transform>& destroyedTransform);

    std::shared_ptr<AudioEventsData> m_AudioEventFile;
    int m_InitialSourceCount = 4;
    std::shared_ptr<MixerGroup> m_MainAudioMixer;
    std::shared_ptr<MixerGroup> m_AmbienceAudioMixer;
    std::shared_ptr<MixerGroup> m_SoundEffectAudioMixer;

private:
    using Emitters = std::deque<Ref<SoundEmitter>>;

    /// One playing instance of an event.
    struct SoundData {
        Ref<SoundEmitter> Source;
        RoutineHandle Routine;
    };

    /// An event's last play.
    struct AutoPitchData {
        float CurrentPitch;
        double Timestamp;
    };

    /// What an emitter is set to when its delay is over.
    struct Playback {
        std::string eventName;
        std::shared_ptr<AudioClip> clip;
        std::shared_ptr<MixerGroup> group;
        float volume;
        float pitch;
    };

    void Awake() override;
    void OnApplicationFocus(bool focused) override { PauseAllSounds(!focused); }

    // Starting, in audio_manager_playing.cpp.
    Ref<SoundEmitter> _PlayEvent(const std::string& eventName, const PlayOptions& options,
                                 const Ref<Transform>& target = {});
    bool CanPlaySound(const std::string& eventName, const AudioData& data);
    float ChoosePitch(const std::string& eventName, const AudioData& data, float requested);
    std::shared_ptr<MixerGroup> GroupOf(SoundType soundType) const;
    void AddNew2DAudioSourceComponent();
    Ref<SoundEmitter> TakePooledSource();
    Ref<SoundEmitter> CheckAvailableAudioSource(Transform& target);
    Routine _Play(Ref<SoundEmitter> source, Playback playback, PlayOptions options);

    // Stopping, in audio_manager_stopping.cpp.
    using SourceFilter = FunctionRef<bool(const SoundEmitter&)>;
    void StopTracked(std::deque<SoundData>& tracked, SourceFilter matches, float timeToFadeOut,
                     bool stopForEver = false);
    void StopOnTransform(const Transform& target, float timeToFadeOut, bool stopForEver);
    void StopSoundData(const SoundData& sound, float timeToFadeOut, bool stopForEver);
    Routine _StopSound(Ref<SoundEmitter> source, float timeToFadeOut);
    void GiveBack(const Ref<SoundEmitter>& source);

    void PauseAllSounds(bool pause);
    static void PauseEvent(const std::string& eventName, bool pause);
    static void PauseSource(const Ref<SoundEmitter>& source, bool pause);
    void _SetVolume(float decibels);
    void EnableAmbienceSounds();
    void DisableAmbienceSounds();

    const TypeInfo* m_MainAudioEnumType = nullptr;
    Emitters plainSources;  ///< All that belong to the pool, free or not.
    Emitters m_AvailableSources;
    std::map<std::string, std::deque<SoundData>> m_BeingPlayedSourcesData;   ///< By event, oldest first.
    std::map<const Transform*, Emitters> m_BeingPlayedTransformSourcesData;  ///< Each object's free emitters.
    std::map<std::string, AutoPitchData> m_AutoPitchInfo;
    bool m_AudioActive = true;
    bool m_AudioPaused = false;
    float m_SavedMainMixerVolume = 0.0f;
    float m_SavedAmbienceMixerVolume = 0.0f;
};

}  // namespace Orvane::Audio
