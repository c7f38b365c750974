/*
 * Waits for the neighbouring trap to fire, then runs the derived class's React after the delay.
 */
#include "game/traps/reactions/delayed_reactions.h"

#include "game/traps/trap.h"

namespace Tollan {

void DelayedReaction::Awake() {
    trap = GetComponent<Trap>();
    if (!trap) Destroy();
}

void DelayedReaction::Start() {
    // Each firing starts its own wait: with a delay of 2, firings at 0 and 1 seconds react at 2
    // and 3.
    if (trap) trap->onTrapUsed.Add(this, [this] { StartRoutine(ReactLater()); });
}

Routine DelayedReaction::ReactLater() {
    co_await Seconds(delay);
    React();
}

void PlaySoundOnTrapUse::Reflect(Type<PlaySoundOnTrapUse>& type) {
    type.Field("sound", &PlaySoundOnTrapUse::sound);
    type.Field("delay", &PlaySoundOnTrapUse::delay);
}

void PlayParticlesOnTrapUse::Reflect(Type<PlayParticlesOnTrapUse>& type) {
    type.Field("m_Delay", &PlayParticlesOnTrapUse::delay);
    type.Field("m_Particles", &PlayParticlesOnTrapUse::m_Particles);
}

void PlayParticlesOnTrapUse::React() {
    for (const Ref<ParticleSystem>& particles : m_Particles) {
        // Stopped first so that an effect still playing starts again.
        particles->Stop();
        particles->Play();
    }
}

}  // namespace Tollan
