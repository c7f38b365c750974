#pragma once

#include <cstdint>

#include "engine/core/active_list.h"
#include "engine/core/class_wide.h"

namespace Engine {

class SoundEmitter;

/// What the frame loop and the hosts see of sound.
class AudioSystem {
public:
    /// Sends the run's sound to the machine's device. Without one, the run stays silent.
    static void OpenSpeakers();

    /// Moves all playback on by this frame and tells the output what to play.
    static void Update();
    /// For when frames stop. The next update takes every sound up where it was.
    static void Silence();

private:
    friend class SoundEmitter;

    static ClassWide<AudioSystem> instance;

    ActiveList<SoundEmitter> emitters;  ///< Those that have a voice.
    std::uint64_t lastVoice = 0;
};

}  // namespace Engine
