/*
 * Starts sounds. A request must pass the global flags, the event's instance limit and the check
 * for clips before it gets an emitter, from the shared pool for a plain sound or from the target
 * object for a positioned one. A routine then waits out the delay, sets up and starts the emitter,
 * fades it in and, unless the sound loops, waits for its end and gives the emitter back. Sounds
 * under way are recorded by event name in the table on which the limit, pausing and stopping rely.
 */
#include "audio/audio_manager.h"
#include "audio/audio_transform_linker.h"
#include "engine/core/random.h"

namespace Orvane::Audio {
namespace {

// The list must not be empty, since element 0 is read without a check; _PlayEvent makes sure of
// that. A null element is logged but still returned.
std::shared_ptr<AudioClip> ChooseRandomClip(const std::string& eventName, const AudioData::ClipList& clips) {
    const int index = clips.size() > 1 ? Engine::Random::Range(0, static_cast<int>(clips.size())) : 0;
    if (!clips[index])
        Debug::LogErrorCat("[Sound] Null AudioClip reference in ", eventName, " clips: Element ", index);
    return clips[index];
}

void CheckAudioTransformLinker(SceneObject& object) {
    // One linker per object is enough, because the manager handles all of that object's emitters
    // when it goes.
    if (!object.GetComponent<AudioTransformLinker>()) object.AddComponent<AudioTransformLinker>();
}

// Each field that a preset can govern is set again, as a reused emitter may still carry those of
// another event's preset.
void ApplyBasePreset(SoundEmitter& source) {
    source.mute = false;
    source.priority = SoundEmitter::DEFAULT_PRIORITY;
    source.spatial = {.spatialBlend = 1.0f,
                      .dopplerLevel = 0.0f,
                      .rolloffMode = RolloffMode::Custom,
                      .minDistance = 0.0f,
                      .maxDistance = AudioManager::PRESET_AUDIO_SOURCE_MAX_DISTANCE};
}

// Only these fields come from the preset. Clip, volume, pitch, loop and mixer group belong to the
// single play and are set in _Play.
void CopyAudioSource(SoundEmitter& source, const SoundEmitter& preset) {
    source.mute = preset.mute;
    source.priority = preset.priority;
    source.spatial = preset.spatial;
}

void SetAudioSourcePreset(SoundEmitter& source, const Ref<SceneObject>& preset) {
    if (preset) {
        if (const auto model = preset->GetComponent<SoundEmitter>()) return CopyAudioSource(source, *model);
        Debug::LogWarning("[Sound] No AudioSource found in preset: " + preset->name);
    }
    ApplyBasePreset(source);
}

/// Skips emitters that were destroyed while they waited. False when none is left.
Ref<SoundEmitter> TakeFront(std::deque<Ref<SoundEmitter>>& free) {
    Ref<SoundEmitter> source;
    // The pop runs after each assignment, so the emitter that ends the search has left the list as
    // well and cannot be handed out twice.
    for (; !source && !free.empty(); free.pop_front()) source = free.front();
    return source;
}

}  // namespace

Ref<SoundEmitter> AudioManager::Play(const AudioEventName& e, const PlayOptions& options) {
    const auto self = Instance();
    return self ? self->_PlayEvent(e.text, options) : nullptr;
}

Ref<SoundEmitter> AudioManager::Play(const AudioEventName& e, const Ref<Transform>& sourcePos,
                                     const PlayOptions& options) {
    if (!sourcePos) {
        Debug::LogError("[AudioManager] Trying to start a 3D sound on a null transform");
        return {};
    }
    const auto self = Instance();
    return self ? self->_PlayEvent(e.text, options, sourcePos) : nullptr;
}

void AudioManager::PlayEvent(const std::string& eventName) {
    _PlayEvent(eventName, PlayOptions());
}

Ref<SoundEmitter> AudioManager::_PlayEvent(const std::string& eventName, const PlayOptions& options,
                                           const Ref<Transform>& target) {
    if (!m_AudioActive || m_AudioPaused) return {};
    if (target && !target->GetObject().ActiveSelf()) {
        Debug::LogWarning(
            "[AudioManager] Trying to start a sound on an inactive Object. No sound will be played");
        return {};
    }
    // With no event file an empty asset answers instead, so the event is logged as unknown and
    // yields no clips.
    AudioData data =
        m_AudioEventFile ? m_AudioEventFile->GetEvent(eventName) : AudioEventsData().GetEvent(eventName);
    // This and the clip check come before an emitter is taken, so a refused play leaves the pool
    // as it was.
    if (!CanPlaySound(eventName, data)) return {};
    if (data.Clip) {
        Debug::LogWarning(
            "[AudioManager] Use of the Clip field is deprecated. Consider using the Clips array instead");
        // `data` is a copy, so the asset's own list does not grow with each play. Two entries in
        // Clips plus this one make three candidates.
        data.Clips.push_back(data.Clip);
    }
    if (data.Clips.empty()) return {};

    const Ref<SoundEmitter> source = target ? CheckAvailableAudioSource(*target) : TakePooledSource();
    if (target) SetAudioSourcePreset(*source, data.Preset3D);
    // A plain loop replaces the earlier instances of its event, while positioned loops may
    // overlap. This must happen before the new sound is tracked below, or StopEvent would stop
    // that one too.
    if (!target && options.loop) StopEvent(eventName);
    const Playback playback{.eventName = eventName,
                            .clip = ChooseRandomClip(eventName, data.Clips),
                            .group = GroupOf(data.SoundType),
                            .volume = options.customVolume.value_or(data.Volume),
                            .pitch = ChoosePitch(eventName, data, options.pitch.value_or(1.0f))};
    // A sound that cannot start is over at once, and has given its emitter back already.
    const RoutineHandle routine = StartRoutine(_Play(source, playback, options));
    // The routine of a loop without delay or fade-in ends at once although the sound goes on, so
    // loops are tracked in any case; otherwise no stop by event could find them.
    if (options.loop || routine.IsRunning()) m_BeingPlayedSourcesData[eventName].push_back({source, routine});
    return source;
}

bool AudioManager::CanPlaySound(const std::string& eventName, const AudioData& data) {
    // Sounds still in their delay count, while those fading out have left the list already. With a
    // limit of 3, a play is accepted at 2 tracked instances and refused at 3.
    return data.MaxSoundCount <= 0 || std::ssize(m_BeingPlayedSourcesData[eventName]) < data.MaxSoundCount;
}

// A quick repeat raises the last pitch and ignores the requested one. With the default increment
// of 1 and maximum of 3, a last pitch of 1.5 becomes 2.5, then 3. Once more than PitchResetDelay
// seconds have passed, the requested pitch is used again.
float AudioManager::ChoosePitch(const std::string& eventName, const AudioData& data, float requested) {
    if (!data.AutoPitchEnabled) return requested;
    AutoPitchData& last =
        m_AutoPitchInfo.try_emplace(eventName, AutoPitchData{1.0f, Time::Now()}).first->second;
    const bool isQuick = Time::Now() - last.Timestamp <= data.PitchResetDelay;
    // The timestamp is renewed on each play, so the gap is measured from the latest play and not
    // from the start of the series.
    last = {isQuick ? std::min(last.CurrentPitch + data.PitchIncrement, data.MaxPitch) : requested,
            Time::Now()};
    return last.CurrentPitch;
}

std::shared_ptr<MixerGroup> AudioManager::GroupOf(SoundType soundType) const {
    if (soundType == SoundType::Ambience) return m_AmbienceAudioMixer;
    return soundType == SoundType::SoundEffect ? m_SoundEffectAudioMixer : nullptr;
}

void AudioManager::AddNew2DAudioSourceComponent() {
    // The first list marks the emitter as the pool's own for good, which GiveBack looks up; the
    // second holds it only while it is free.
    plainSources.emplace_back(GetObject().AddComponent<SoundEmitter>());
    m_AvailableSources.push_back(plainSources.back());
}

Ref<SoundEmitter> AudioManager::TakePooledSource() {
    if (const auto source = TakeFront(m_AvailableSources)) return source;
    Debug::LogWarning(
        "[AudioManager] Not enough sources available! Consider increasing the number of initial sources "
        "with: "
        "\"m_InitialSourceCount\"");
    // The added emitter stays in the pool, so it grows to the largest number of plain sounds that
    // were needed at once.
    AddNew2DAudioSourceComponent();
    return TakeFront(m_AvailableSources);
}

Ref<SoundEmitter> AudioManager::CheckAvailableAudioSource(Transform& target) {
    // The linker has to be there before emitters are kept under this address, because its
    // OnDestroy is what removes the map entry.
    CheckAudioTransformLinker(target.GetObject());
    if (const auto source = TakeFront(m_BeingPlayedTransformSourcesData[&target])) return source;
    return target.GetObject().AddComponent<SoundEmitter>();
}

// The parameters are taken by value, as the routine outlives the call that started it. The emitter
// may be destroyed during any wait, hence the repeated tests of `source`.
Routine AudioManager::_Play(Ref<SoundEmitter> source, Playback playback, PlayOptions options) {
    if (options.delay > 0.0f) co_await Seconds(options.delay);
    while (m_AudioPaused) co_await NextFrame();
    if (source) {
        source->clip = playback.clip;
        source->pitch = playback.pitch;
        source->loop = options.loop;
        source->mixerGroup = playback.group;
        source->Stop();
        source->Play();
    }
    // For a volume of 0.8 and a fade of 2 seconds, the sound starts at 0 and stands at 0.4 after 1
    // second. A fade time of 0 skips the loop and with it the division.
    for (float clock = 0.0f; source && clock < options.timeToFadeIn;) {
        source->volume = clock * playback.volume / options.timeToFadeIn;
        clock += Time::Delta();
        co_await NextFrame();
    }
    // The loop ends short of the full volume, so it is set exactly here.
    if (source) source->volume = playback.volume;
    // A loop stays tracked and keeps its emitter until a stop call ends it.
    if (options.loop) co_return;

    while (source && (source->IsPlaying() || source->IsPaused())) co_await NextFrame();
    // Removing the entry frees a place under the event's limit. A stop cancels this routine before
    // it gets here, so the emitter is given back by one path only.
    std::erase_if(m_BeingPlayedSourcesData[playback.eventName],
                  [&](const SoundData& sound) { return sound.Source == source; });
    GiveBack(source);
}

}  // namespace Orvane::Audio
