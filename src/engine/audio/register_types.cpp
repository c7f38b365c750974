/*
 * Adds the clip, mixer group and emitter types to the engine's type registry.
 */
#include "engine/audio/register_types.h"

#include "engine/audio/sound_emitter.h"
#include "engine/reflect/registry.h"

namespace Engine {

void RegisterAudioTypes() {
    Registry::Add<AudioClip, MixerGroup, SoundEmitter>(Module::Engine);
}

}  // namespace Engine
