#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer_group.h"
#include "engine/audio/spatial_settings.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays its clip, and any number of one-shots over it, for the main camera to hear. Playback follows the
/// engine's unscaled clock, so clips end on time with no sound device. Disabling it stops everything.
class SoundEmitter : public Component {
public:
    static constexpr int DEFAULT_PRIORITY = 128;

    static void Reflect(Type<SoundEmitter>& type);

    /// Plays `clip` from its start. A disabled emitter plays nothing.
    void Play();
    /// Plays `sound` once, over whatever else is playing.
    void PlayOneShot(const std::shared_ptr<AudioClip>& sound);

    // These three reach the one-shots too.
    void Stop();
    void Pause();
    void Unpause() { paused = false; }

    /// False while paused.
    bool IsPlaying() const { return !voices.empty() && !paused; }
    bool IsPaused() const { return paused; }

    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<MixerGroup> mixerGroup;  ///< Without one, no fader applies.
    float volume = 1.0f;                     ///< From 0 to 1.
    float pitch = 1.0f;                      ///< The speed of playback.
    bool loop = false;
    bool mute = false;
    int priority = DEFAULT_PRIORITY;  ///< When voices run out, the lowest numbers are heard.
    SpatialSettings spatial;

protected:
    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;

    void StartVoice(const std::shared_ptr<AudioClip>& sound);
    /// Moves the voices on by a frame, and ends those that are over.
    void Advance(float seconds, const Ref<Transform>& listener);
    SpatialSettings::Heard HeardBy(const Ref<Transform>& listener, float seconds);

    std::vector<Voice> voices;
    std::uint64_t clipVoice = 0;    ///< The voice that `Play` started.
    std::uint64_t newestMixed = 0;  ///< Voices after this one have not sounded yet.
    std::optional<float> lastDistance;
    bool paused = false;
    ActiveList<SoundEmitter>::Seat seat;
};

}  // namespace Engine
