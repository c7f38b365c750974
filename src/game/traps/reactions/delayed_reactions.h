#pragma once

#include "engine/render/particle_system.h"
#include "game/feedback/sound_manager.h"
#include "game/tollan.h"

namespace Tollan {

class Trap;

/// Base of the reactions that follow each firing of the trap beside them after a delay. Without such a trap
/// they remove themselves.
class DelayedReaction : public Component {
public:
    float delay = 0.0f;  ///< Seconds.

private:
    void Awake() override;
    void Start() override;

    Routine ReactLater();
    virtual void React() = 0;

    Ref<Trap> trap;
};

class PlaySoundOnTrapUse : public DelayedReaction {
public:
    static void Reflect(Type<PlaySoundOnTrapUse>& type);

    SoundManager::Sound sound = Sound::Null;

private:
    void React() override { SoundManager::PlaySound(sound); }
};

class PlayParticlesOnTrapUse : public DelayedReaction {
public:
    static void Reflect(Type<PlayParticlesOnTrapUse>& type);

    std::vector<Ref<ParticleSystem>> m_Particles;

private:
    void React() override;
};

}  // namespace Tollan
