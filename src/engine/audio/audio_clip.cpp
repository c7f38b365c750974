/*
 * Holds a Vorbis sound in its compressed form and decodes it on demand. The constructor checks the
 * Ogg pages, then opens a decoder just long enough to read the length, rate and channel count.
 * Decode opens a fresh decoder for each call, so a clip keeps no decoding state between calls.
 */
#include "engine/audio/audio_clip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/audio/ogg_pages.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

using Decoder = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

// The decoder reads straight from `encoded` without copying it, so the string must outlive the
// decoder and stay unchanged.
Decoder OpenDecoder(const std::string& encoded) {
    int error = 0;
    Decoder decoder(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(encoded.data()),
                                           static_cast<int>(encoded.size()), &error, nullptr),
                    &stb_vorbis_close);
    if (!decoder) throw std::runtime_error("not a Vorbis sound");
    return decoder;
}

}  // namespace

void AudioClip::Reflect(Type<AudioClip>& type) {
    type.Mark(AssetFiles("sounds", ".ogg", [](const std::string&, const Path& file) {
        return std::make_shared<AudioClip>(ReadFile(file));
    }));
    type.State("length", &AudioClip::Length);
}

AudioClip::AudioClip(std::string fileContent) : encoded(std::move(fileContent)) {
    if (!IsWholeOggStream(encoded)) throw std::runtime_error("not an Ogg file, or a damaged one");
    const Decoder decoder = OpenDecoder(encoded);
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    // This counts samples per channel, so Length needs no division by the channel count.
    frames = stb_vorbis_stream_length_in_samples(decoder.get());
    sampleRate = static_cast<int>(info.sample_rate);
    channels = info.channels;
    // Length divides by the sample rate, so a zero must not get past here.
    if (frames == 0 || sampleRate <= 0) throw std::runtime_error("the sound is empty");
    if (channels > 2) throw std::runtime_error("a sound must be mono or stereo");
}

std::vector<std::int16_t> AudioClip::Decode() const {
    const Decoder decoder = OpenDecoder(encoded);
    std::vector<std::int16_t> samples;
    std::array<std::int16_t, 8192> block;
    // The call takes the block's size in shorts but returns samples per channel, and 0 at the end.
    // A full stereo block is thus a count of 4096, and `count * channels` gives the 8192 values to
    // append.
    while (const int count = stb_vorbis_get_samples_short_interleaved(decoder.get(), channels, block.data(),
                                                                      block.size())) {
        samples.insert(samples.end(), block.begin(), block.begin() + count * channels);
    }
    return samples;
}

}  // namespace Engine
