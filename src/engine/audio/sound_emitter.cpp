/*
 * Tracks the playback of one emitter's clip and one-shots as a list of voices. Starting a voice
 * also joins the audio system's active list, which then calls Advance each frame to move positions
 * and refresh gain, pitch and pan. When the last voice ends, Stop clears the state and leaves that
 * list.
 */
#include "engine/audio/sound_emitter.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

constexpr float MAX_PITCH = 10.0f;

/// Not-a-number gives 0.
float PlayablePitch(float pitch) {
    return pitch > 0.0f ? std::min(pitch, MAX_PITCH) : 0.0f;
}

}  // namespace

void SoundEmitter::Reflect(Type<SoundEmitter>& type) {
    type.Field("clip", &SoundEmitter::clip);
    type.Field("mixerGroup", &SoundEmitter::mixerGroup);
    type.Field("volume", &SoundEmitter::volume);
    type.Field("pitch", &SoundEmitter::pitch);
    type.Field("loop", &SoundEmitter::loop);
    type.Field("mute", &SoundEmitter::mute);
    type.Field("priority", &SoundEmitter::priority);
    type.Field("spatial", &SoundEmitter::spatial);
    type.State("isPlaying", &SoundEmitter::IsPlaying);
    type.Method("Play", &SoundEmitter::Play);
    type.Method("Stop", &SoundEmitter::Stop);
}

void SoundEmitter::Play() {
    // Replaces the clip's earlier voice but leaves one-shots playing. Clearing `paused` also
    // resumes any that were held.
    std::erase_if(voices, [&](const Voice& voice) { return voice.id == clipVoice; });
    paused = false;
    if (!clip || !IsActiveAndEnabled()) return;
    StartVoice(clip);
    clipVoice = voices.back().id;
}

void SoundEmitter::PlayOneShot(const std::shared_ptr<AudioClip>& sound) {
    if (sound && IsActiveAndEnabled()) StartVoice(sound);
}

void SoundEmitter::Stop() {
    voices.clear();
    lastDistance.reset();
    paused = false;
    seat.Leave();
}

void SoundEmitter::Pause() {
    // With no voices there is nothing to hold, so a later one-shot doesn't start out paused.
    paused = !voices.empty();
}

void SoundEmitter::StartVoice(const std::shared_ptr<AudioClip>& sound) {
    AudioSystem& system = AudioSystem::instance.Get();
    voices.push_back({.id = ++system.lastVoice, .clip = sound});
    seat.Join(system.emitters, *this);
}

void SoundEmitter::Advance(float seconds, const Ref<Transform>& listener) {
    // Measured even while paused, so that `lastDistance` stays current. Otherwise all movement
    // during a pause would count as one frame's speed on resuming.
    const SpatialSettings::Heard heard = HeardBy(listener, seconds);
    const float gain = mute ? 0.0f : Clamp01(volume) * heard.gain * (mixerGroup ? mixerGroup->Gain() : 1.0f);
    if (paused) return;
    for (Voice& voice : voices) {
        // A new voice spends its first frame at position 0. Ids rise along the list, so with
        // `newestMixed` at 6, new voices 7 and 8 both stay put now and both move next time. The
        // pitch used is the one set last frame, which was heard since.
        if (voice.id <= newestMixed) voice.position += seconds * voice.pitch;
        newestMixed = std::max(newestMixed, voice.id);
        voice.loop = loop && voice.id == clipVoice;
        // At 2.1 seconds into a 2-second clip this gives 0.1, so a looping voice never meets the
        // end test below.
        if (voice.loop) voice.position = std::fmod(voice.position, voice.clip->Length());
        voice.gain = gain;
        voice.pitch = PlayablePitch(pitch * heard.pitch);
        voice.pan = heard.pan;
        voice.priority = priority;
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.position >= voice.clip->Length(); });
    if (voices.empty()) Stop();
}

SpatialSettings::Heard SoundEmitter::HeardBy(const Ref<Transform>& listener, float seconds) {
    if (!spatial.IsPositioned()) return {.pan = spatial.stereoPan};
    // Without a listener, the sound is heard as if from the world's origin, unrotated.
    Vector3 offset = GetTransform().Position();
    if (listener) offset = glm::inverse(listener->Rotation()) * (offset - listener->Position());
    // A position that isn't finite gives silence and leaves `lastDistance` untouched.
    if (!IsFinite(offset)) return {.gain = 0.0f};
    const float distance = glm::length(offset);
    // Positive when moving away: from 10 to 13 units in 0.1 seconds is 30 units a second. The
    // first measurement, or a frame of no length, counts as no movement.
    const float recession = lastDistance && seconds > 0.0f ? (distance - *lastDistance) / seconds : 0.0f;
    lastDistance = distance;
    return spatial.HearAt(offset, recession);
}

}  // namespace Engine
