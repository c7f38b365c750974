/*
 * Ends sounds and makes their emitters available again. The stop calls come down to StopTracked,
 * which splits an event's tracked sounds by a filter: matches are cancelled and then faded out or
 * silenced, the rest stay. An emitter is given back only after it has gone silent, and not at all
 * when its object is being destroyed. A sound leaves the table as its fade-out begins, so pausing
 * and the instance limit no longer take account of it.
 */
#include "audio/audio_manager.h"

#include "engine/core/contains.h"

namespace Orvane::Audio {
namespace {

constexpr auto ANY_SOURCE = [](const SoundEmitter&) { return true; };

void Silence(SoundEmitter& source) {
    source.volume = 0.0f;
    source.Stop();
}

}  // namespace

void AudioManager::Stop(const AudioEventName& e, float timeToFadeOut) {
    if (const auto self = Instance()) {
        self->StopTracked(self->m_BeingPlayedSourcesData[e.text], ANY_SOURCE, timeToFadeOut);
    }
}

void AudioManager::Stop(const AudioEventName& e, const Ref<SoundEmitter>& customSource, float timeToFadeOut) {
    // Identity is compared by address, so another emitter playing the same event goes on.
    const auto isCustom = [&](const SoundEmitter& source) { return &source == customSource.Get(); };
    if (const auto self = Instance()) {
        self->StopTracked(self->m_BeingPlayedSourcesData[e.text], isCustom, timeToFadeOut);
    }
}

void AudioManager::StopEvent(const std::string& eventName) {
    StopTracked(m_BeingPlayedSourcesData[eventName], ANY_SOURCE, TIME_TO_FADE_OUT);
}

void AudioManager::StopSoundsOnTransform(const Ref<Transform>& targetTransform) {
    const auto self = Instance();
    if (self && targetTransform) self->StopOnTransform(*targetTransform, TIME_TO_FADE_OUT, false);
}

void AudioManager::OnDestroyTransform(const Ref<Transform>& destroyedTransform) {
    if (!destroyedTransform) return;
    // The object's free emitters go with it, so their list is dropped first. The stop below then
    // gives nothing back, which would create the entry anew, and uses no fade, which would need
    // further frames.
    m_BeingPlayedTransformSourcesData.erase(destroyedTransform.Get());
    StopOnTransform(*destroyedTransform, 0.0f, true);
}

void AudioManager::AudioEnabled(bool enabled) {
    const auto self = Instance();
    // Only a change from on to off passes this line.
    if (!self || std::exchange(self->m_AudioActive, enabled) == enabled || enabled) return;
    for (auto& [eventName, tracked] : self->m_BeingPlayedSourcesData) {
        self->StopTracked(tracked, ANY_SOURCE, TIME_TO_FADE_OUT);
    }
    self->m_BeingPlayedSourcesData.clear();
}

void AudioManager::StopOnTransform(const Transform& target, float timeToFadeOut, bool stopForEver) {
    const auto isOnTarget = [&](const SoundEmitter& source) { return &source.GetTransform() == &target; };
    for (auto& [eventName, tracked] : m_BeingPlayedSourcesData) {
        StopTracked(tracked, isOnTarget, timeToFadeOut, stopForEver);
    }
}

/// An instance whose emitter has been destroyed is dropped whatever the filter.
void AudioManager::StopTracked(std::deque<SoundData>& tracked, SourceFilter matches, float timeToFadeOut,
                               bool stopForEver) {
    // The list is emptied first and its old contents are walked, so the sounds that stay can be
    // pushed back in their order, oldest first, without erasing during the loop.
    for (const SoundData& sound : std::exchange(tracked, {})) {
        if (sound.Source && !matches(*sound.Source)) {
            tracked.push_back(sound);
        } else {
            StopSoundData(sound, timeToFadeOut, stopForEver);
        }
    }
}

void AudioManager::StopSoundData(const SoundData& sound, float timeToFadeOut, bool stopForEver) {
    // The play routine must end first, or it could write its own volume over the fade and give the
    // emitter back a second time.
    sound.Routine.Stop();
    if (!sound.Source) return;
    // An inactive manager, such as one whose scene is ending, can run no routine.
    if (timeToFadeOut > 0.0f && GetObject().ActiveInHierarchy()) {
        StartRoutine(_StopSound(sound.Source, timeToFadeOut));
        return;
    }
    Silence(*sound.Source);
    if (!stopForEver) GiveBack(sound.Source);
}

Routine AudioManager::_StopSound(Ref<SoundEmitter> source, float timeToFadeOut) {
    // Starting from the present volume avoids a jump when a sound is stopped during its fade-in.
    // From 0.8 over 0.25 seconds, the volume is 0.4 with 0.125 seconds left.
    const float base = source->volume;
    for (float clock = timeToFadeOut; clock > 0.0f;) {
        source->volume = clock * base / timeToFadeOut;
        clock -= Time::Delta();
        co_await NextFrame();
        // The emitter may have been destroyed during the wait, and then there is nothing to give
        // back.
        if (!source) co_return;
    }
    Silence(*source);
    GiveBack(source);
}

// Emitters join the back of their list and are taken from the front, so the one free the longest
// is used next.
void AudioManager::GiveBack(const Ref<SoundEmitter>& source) {
    if (!source) return;
    // The manager's own object may carry positioned emitters too.
    const bool isPooled = Contains(plainSources, source);
    (isPooled ? m_AvailableSources : m_BeingPlayedTransformSourcesData[&source->GetTransform()])
        .push_back(source);
}

}  // namespace Orvane::Audio
