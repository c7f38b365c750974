/*
 * Fires a set of particle bursts together with one sound, and can cut them short.
 */
#include "game/screens/popups/confettis.h"

#include "game/feedback/sound_manager.h"

namespace Tollan {

void Confettis::Reflect(Type<Confettis>& type) {
    type.Field("confettis", &Confettis::confettis);
    type.Method("Play", &Confettis::Play);
    type.Method("Stop", &Confettis::Stop);
}

void Confettis::Play() {
    for (const Ref<ParticleSystem>& burst : confettis) burst->Play();
    // Outside the loop, so the sound plays once however many bursts there are.
    SoundManager::PlaySound(Sound::Confetti);
}

void Confettis::Stop() {
    for (const Ref<ParticleSystem>& burst : confettis) burst->Stop(WithChildren::Yes, LiveParticles::Clear);
}

}  // namespace Tollan
