/*
 * Enters the audio event asset, the manager and the linker in the registry as toolkit types.
 */
#include "audio/register_types.h"

#include "audio/audio_manager.h"
#include "audio/audio_transform_linker.h"
#include "engine/reflect/registry.h"

namespace Orvane {

void RegisterAudioTypes() {
    Registry::Add<Audio::AudioEventsData, Audio::AudioManager, Audio::AudioTransformLinker>(Module::Toolkit);
}

}  // namespace Orvane
