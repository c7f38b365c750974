#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/class_wide.h"

namespace Engine {

/// One playing clip as it should be heard now.
struct Voice {
    std::uint64_t id = 0;  ///< The same for as long as this play of the clip lasts.
    std::shared_ptr<AudioClip> clip;
    double position = 0.0;  ///< Seconds into the clip.
    bool loop = false;
    float gain = 1.0f;
    float pitch = 1.0f;
    float pan = 0.0f;
    int priority = 0;
};

/// Mixes voices, through a limiter, for a sound device. Nothing reads playback state back from it, so the
/// game behaves the same with or without one.
class AudioOutput {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr std::size_t MAX_VOICES = 64;

    enum class Target {
        Speakers,
        Loopback  ///< Mixes only when `Render` asks for samples.
    };

    /// Throws when there is no such device.
    explicit AudioOutput(Target target);
    ~AudioOutput();

    /// Makes `voices` all that is heard. One that is new, or was left out last time, starts at its position.
    /// Of too many, those with the lowest priority number are heard, and among them the loudest.
    void Mix(std::vector<Voice> voices);

    /// The next samples of a loopback's mix, left and right in turn, with 1 as full scale.
    std::vector<float> Render(double seconds);

    /// Where the run's sound goes; empty in a silent run.
    static inline ClassWide<std::unique_ptr<AudioOutput>> current;

private:
    class Native;

    std::unique_ptr<Native> native;
};

}  // namespace Engine
