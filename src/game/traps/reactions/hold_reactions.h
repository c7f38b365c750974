#pragma once

#include "engine/animation/animation.h"
#include "engine/render/particle_system.h"
#include "game/tollan.h"

namespace Tollan {

class HoldChargeTrap;

/// Plays an animation for as long as a charge trap is open.
class AnimationOnTrapHold : public Component {
public:
    static void Reflect(Type<AnimationOnTrapHold>& type);

    Ref<HoldChargeTrap> trap;
    Ref<Animation> anim;

private:
    void Update() override;

    bool held = false;
};

/// The same for particles.
class HoldActivateParticle : public Component {
public:
    static void Reflect(Type<HoldActivateParticle>& type);

    Ref<HoldChargeTrap> holdChargeTrap;
    Ref<ParticleSystem> particle;

private:
    void Awake() override;

    void StopParticle() { particle->Stop(); }
};

/// Says where a read-out of the charge belongs. It draws nothing itself.
class ChargeOnTrapHold : public Component {
public:
    static void Reflect(Type<ChargeOnTrapHold>& type);

    Ref<HoldChargeTrap> trap;
    std::string text;
    Ref<Transform> anchor;  ///< Its own transform by default.
    Vector3 offset;
    float scale = 0.0f;

private:
    void Awake() override;
};

/// A marker for templates; it has no behaviour.
class ShowChargeOnTrapHold : public Component {};

}  // namespace Tollan
