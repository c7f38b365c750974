#pragma once

#include "engine/animation/animation.h"
#include "engine/device/haptics.h"
#include "engine/render/particle_system.h"
#include "game/tollan.h"

namespace Tollan {

class AnimationWithDelay;
class Trap;

/// Base of the reactions to the firing of the trap that they name.
class FiringReaction : public Component {
public:
    static void Reflect(Type<FiringReaction>& type);

    Ref<Trap> trap;

protected:
    void Awake() override;

private:
    virtual void React() = 0;
};

class AnimationOnTrapUse : public FiringReaction {
public:
    static void Reflect(Type<AnimationOnTrapUse>& type);

    Ref<Animation> anim;
    Ref<ParticleSystem> particle;  ///< Optional.

private:
    void React() override;
};

class AnimationsOnTrapUse : public FiringReaction {
public:
    static void Reflect(Type<AnimationsOnTrapUse>& type);

    std::vector<Ref<Animation>> anims;

private:
    void React() override;
};

/// Plays animations as a wave, each after its own delay.
class SpikesAnimation : public FiringReaction {
public:
    static void Reflect(Type<SpikesAnimation>& type);

    std::vector<Ref<AnimationWithDelay>> spikes;

private:
    void React() override;
};

class ScreenShakeOnTrapUse : public FiringReaction {
public:
    static void Reflect(Type<ScreenShakeOnTrapUse>& type);

    float intensity = 0.25f;

private:
    void React() override;
    void Shake();
};

/// Switches objects over at each firing.
class ToggleOnTrapUse : public FiringReaction {
public:
    static void Reflect(Type<ToggleOnTrapUse>& type);

    std::vector<Ref<SceneObject>> objects;
    bool toggle = false;  ///< Whether they are active when a play begins.

private:
    void Awake() override;
    void React() override;
};

class VibrationOnTrapUsed : public FiringReaction {
public:
    static void Reflect(Type<VibrationOnTrapUsed>& type);

    HapticType type = HapticType::MediumImpact;

private:
    void React() override;
};

}  // namespace Tollan
