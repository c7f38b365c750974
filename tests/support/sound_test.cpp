/*
 * Measures what the application plays by running frames and rendering the same span of sound from
 * a loopback output after each one.
 */
#include "support/sound_test.h"

#include "engine/audio/audio_output.h"

namespace Engine {

SoundTest::SoundTest() {
    AudioOutput::current = std::make_unique<AudioOutput>(AudioOutput::Target::Loopback);
}

SoundTest::Levels SoundTest::Listen(double seconds) {
    std::array<double, 2> energy{};
    std::size_t count = 0;
    float peak = 0.0f;
    for (int frames = RoundToInt(seconds / host->FrameTime()); frames > 0; --frames) {
        RunFrames();
        for (const float sample : AudioOutput::current->Render(host->FrameTime())) {
            // Samples alternate between left and right, so even counts belong to the left channel.
            energy[count++ % 2] += sample * sample;
            peak = std::max(peak, std::abs(sample));
        }
    }
    const auto level = [&](int channel) {
        // `count` covers both channels, so each has half of it: energy / (count / 2).
        return static_cast<float>(std::sqrt(2 * energy[channel] / count));
    };
    return {level(0), level(1), peak};
}

float SoundTest::SteadyLevel() {
    // Discards the first moments after a change.
    Listen(0.05);
    return Listen(1.0).left;
}

}  // namespace Engine
