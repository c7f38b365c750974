/*
 * Passes its object's transform to the audio manager on destruction, if a manager exists.
 */
#include "audio/audio_transform_linker.h"

#include "audio/audio_manager.h"

namespace Orvane::Audio {

void AudioTransformLinker::OnDestroy() {
    if (AudioManager::IsCreated()) AudioManager::Instance()->OnDestroyTransform(GetTransform());
}

}  // namespace Orvane::Audio
