#pragma once

#include "support/engine_test.h"

namespace Engine {

/// An `EngineTest` whose sound goes to a loopback device, so that it can hear the real mix.
class SoundTest : public EngineTest {
protected:
    /// Root-mean-square levels, and the largest sample.
    struct Levels {
        float left = 0.0f;
        float right = 0.0f;
        float peak = 0.0f;
    };

    static constexpr float SILENCE = 1e-5f;

    SoundTest();

    /// Runs the frames of this many seconds and measures what they play.
    Levels Listen(double seconds);
    /// The left channel's level over one whole turn of a one-second loop, once a change has settled.
    float SteadyLevel();
};

}  // namespace Engine
