#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/reflect/type.h"

namespace Engine {

/// A sound of data/sounds/NAME.ogg. It stays compressed until somebody listens to it.
class AudioClip : public Asset {
public:
    static void Reflect(Type<AudioClip>& type);

    /// Takes the content of an Ogg Vorbis file, mono or stereo. Throws when it is damaged.
    explicit AudioClip(std::string fileContent);

    /// In seconds, at pitch 1.
    double Length() const { return static_cast<double>(frames) / sampleRate; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }

    /// All of its samples, the channels interleaved.
    std::vector<std::int16_t> Decode() const;

private:
    std::string encoded;
    unsigned frames = 0;
    int sampleRate = 0;
    int channels = 0;
};

}  // namespace Engine
