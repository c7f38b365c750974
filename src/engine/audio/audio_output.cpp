/*
 * Plays a list of voices through OpenAL, on the speakers or into a loopback that renders on
 * request. Mix receives the complete list each time, trims it to the limit, deletes the sources of
 * voices no longer in it, then updates or starts the rest. A voice's id ties it to its source from
 * one call to the next, while decoded buffers are shared by clip and kept until the output is
 * destroyed.
 */
#include "engine/audio/audio_output.h"

#include "engine/core/contains.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>
#include <tuple>

namespace Engine {
namespace {

constexpr float MAX_GAIN = 10.0f;
/// How far to the side, in radians, a sound has to be for a stereo mix to put it on one channel only.
constexpr float FULL_PAN_ANGLE = PI / 3.0f;

// OpenAL reads this as pairs of key and value up to a closing 0. A loopback must also name its
// sample format, and stereo floats are what Render allocates for.
std::vector<ALCint> ContextAttributes(AudioOutput::Target target) {
    std::vector<ALCint> attributes = {ALC_FREQUENCY, AudioOutput::SAMPLE_RATE, ALC_OUTPUT_LIMITER_SOFT,
                                      ALC_TRUE};
    if (target == AudioOutput::Target::Loopback) {
        attributes.insert(attributes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);
    return attributes;
}

/// Sources are placed on a circle round the listener, since distance is already part of a voice's gain.
void Adjust(ALuint source, const Voice& voice) {
    // The listener faces down the negative z axis. Pan 0 gives (0, 0, -1), straight ahead, and pan
    // 1 gives 60 degrees, about (0.87, 0, -0.5), to the right.
    const float angle = Clamp(voice.pan, -1.0f, 1.0f) * FULL_PAN_ANGLE;
    alSource3f(source, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.loop);
}

// Sorts by lowest priority number, then highest gain, then lowest id, so ties always fall the same
// way. A quiet voice of priority 0 therefore outlives a loud one of priority 128.
void KeepMostImportant(std::vector<Voice>& voices) {
    if (voices.size() <= AudioOutput::MAX_VOICES) return;
    std::ranges::sort(voices, {},
                      [](const Voice& voice) { return std::tuple(voice.priority, -voice.gain, voice.id); });
    voices.resize(AudioOutput::MAX_VOICES);
}

}  // namespace

class AudioOutput::Native {
public:
    explicit Native(Target target)
        : device(target == Target::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr),
                 &alcCloseDevice) {
        if (device) context = alcCreateContext(device.get(), ContextAttributes(target).data());
        // This covers a failed device as well, since the context then stays null. If only the
        // context failed, the `device` member still closes what was opened.
        if (!context) throw std::runtime_error("No sound device could be opened");
        alcMakeContextCurrent(context);
        // Gains arrive with distance already applied, so OpenAL must not weaken them again.
        alDistanceModel(AL_NONE);
    }

    // The order matters: a buffer can't be deleted while a source uses it, and the context must go
    // before its device, which the member closes after this body.
    ~Native() {
        ReleaseAllBut({});
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }

    void ReleaseAllBut(const std::vector<Voice>& voices) {
        std::erase_if(sources, [&](const auto& entry) {
            const bool isOver = !Contains(voices, entry.first, &Voice::id);
            if (isOver) alDeleteSources(1, &entry.second);
            return isOver;
        });
    }

    void Sound(const Voice& voice) {
        const auto [entry, isNew] = sources.try_emplace(voice.id);
        ALuint& source = entry->second;
        if (isNew) alGenSources(1, &source);
        Adjust(source, voice);
        // Gain, pitch, pan and looping follow the voice on every call, but its position is used
        // just once, at the start. From then on the source keeps its own time.
        if (!isNew) return;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
        // OpenAL caps a source's gain at 1 by default. The higher cap lets a boost through: a
        // fader at 20 decibels gives a factor of 10.
        alSourcef(source, AL_MAX_GAIN, MAX_GAIN);
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(voice.position));
        alSourcePlay(source);
    }

    ALCdevice* Device() const { return device.get(); }

private:
    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
        if (const auto known = buffers.find(clip); known != buffers.end()) return known->second;
        // Decoding comes before the map insertion, so a clip that fails to decode leaves no empty
        // entry behind.
        const std::vector<std::int16_t> samples = clip->Decode();
        ALuint& buffer = buffers[clip];
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
        return buffer;
    }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    ALCcontext* context = nullptr;
    std::map<std::uint64_t, ALuint> sources;  ///< By voice.
    // The shared pointers keep clips alive, so a key's address can't be reused by another clip.
    std::map<std::shared_ptr<AudioClip>, ALuint> buffers;
};

AudioOutput::AudioOutput(Target target) : native(std::make_unique<Native>(target)) {}

AudioOutput::~AudioOutput() = default;

void AudioOutput::Mix(std::vector<Voice> voices) {
    KeepMostImportant(voices);
    native->ReleaseAllBut(voices);
    for (const Voice& voice : voices) native->Sound(voice);
}

// Needs a loopback target. For example, 0.01 seconds is 441 frames, hence 882 floats, and a
// negative time gives an empty result.
std::vector<float> AudioOutput::Render(double seconds) {
    const int frames = std::max(RoundToInt(seconds * SAMPLE_RATE), 0);
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(native->Device(), samples.data(), frames);
    return samples;
}

}  // namespace Engine
