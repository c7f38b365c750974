/*
 * Looks a sound up in the library and plays it on one shared emitter, which is made on first use
 * and made again once its object is gone.
 */
#include "game/feedback/sound_manager.h"

#include "engine/reflect/enum_names.h"
#include "foundation/debug.h"
#include "game/catalogue/library.h"
#include "game/save/save.h"

namespace Tollan {

void SoundManager::Reflect(Type<SoundManager>& type) {
    type.StaticMethod("PlaySound", &SoundManager::PlaySound);
    type.StaticMethod("StopAllSounds", &SoundManager::StopAllSounds);
}

void SoundManager::PlaySound(Sound sound) {
    if (!Save::data->sounds) return;
    if (!oneShotObject) {
        oneShotObject = SceneObject::Create("One Shot Sound");
        oneShotAudioSource = oneShotObject->AddComponent<SoundEmitter>();
    }
    for (const SoundAudioClip& entry : Library::instance->soundAudioClipArray) {
        // An entry without clips is passed over, so a later one for the same sound can still
        // serve. Of several clips the first is played.
        if (entry.sound == sound && !entry.audioClip.empty())
            return oneShotAudioSource->PlayOneShot(entry.audioClip.front());
    }
    Orvane::Debug::LogError("Sound" + EnumName(sound) + " not found");
}

void SoundManager::StopAllSounds() {
    // Until a first sound has been played there is no emitter to stop.
    if (!oneShotAudioSource) return;
    oneShotAudioSource->Stop();
    oneShotAudioSource->clip.reset();
}

}  // namespace Tollan
