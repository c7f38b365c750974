/*
 * Connects the emitters to the sound output once per frame. Update advances each emitter in the
 * active list, gathers the voices of those still playing and hands them over as one list. Playback
 * time lives in the emitters, so it runs on even when there is no output.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/sound_emitter.h"
#include "engine/core/log.h"
#include "engine/core/muted_stderr.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

Ref<Transform> Listener() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? &camera->GetTransform() : nullptr;
}

}  // namespace

ClassWide<AudioSystem> AudioSystem::instance;

void AudioSystem::OpenSpeakers() {
    try {
        const MutedStderr muted;
        // The assignment happens only if the constructor succeeds, so a failure leaves `current`
        // as it was.
        AudioOutput::current = std::make_unique<AudioOutput>(AudioOutput::Target::Speakers);
    } catch (const std::runtime_error& error) {
        Log::Warning(error.what());
    }
}

void AudioSystem::Update() {
    AudioOutput* const output = AudioOutput::current.Get().get();
    const Ref<Transform> listener = instance->emitters.Size() > 0 ? Listener() : nullptr;
    std::vector<Voice> heard;
    instance->emitters.ForEach([&](SoundEmitter& emitter) {
        // This can make the emitter leave the list during the walk, when its last voice ends.
        emitter.Advance(Time::UnscaledDelta(), listener);
        if (output && emitter.IsPlaying())
            heard.insert(heard.end(), emitter.voices.begin(), emitter.voices.end());
    });
    if (output) output->Mix(std::move(heard));
}

// An empty mix deletes the sources, but the emitters keep their voices and positions.
void AudioSystem::Silence() {
    if (AudioOutput::current) AudioOutput::current->Mix({});
}

}  // namespace Engine
