#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/crowd/damageable.h"
#include "game/tollan.h"

namespace Tollan {

class EmotionRenderer;
class Movement;
class Ragdoll;

/// The bones that things are attached to.
class Skeleton : public Component {
public:
    static void Reflect(Type<Skeleton>& type);

    Ref<Transform> head;
    Ref<Transform> rightHand;
    Ref<Transform> leftHand;
};

/// One member of the crowd: it walks, dances or cheers, and dies by turning into a ragdoll.
class RunnerBehaviour : public Component, public IDamageable {
public:
    static void Reflect(Type<RunnerBehaviour>& type);

    /// Kills it, once.
    void Damage() override;
    void Freeze();
    void UnFreeze();
    void Burn();
    /// `vertical` squeezes it thin from the sides; otherwise `horizantal` presses it flat.
    void Crush(bool vertical, bool horizantal, float scaleDiv);
    void EquipHat(const Ref<SceneObject>& hat);

    // These stop it first.
    void Dance();
    void Cheer();
    // From now on it does so whenever it comes to a stop.
    void ReadyToDance();
    void ReadyToCheer();

    bool IsDead() const { return dead; }
    bool IsBurning() const { return burning; }
    bool IsCrushing() const { return crushing; }

    Ref<Animator> anim;
    Ref<Ragdoll> ragdoll;
    Ref<Movement> movement;
    Ref<EmotionRenderer> emotions;
    Ref<Rigidbody> rb;
    Ref<Renderer> rendererMesh;
    Ref<Skeleton> skeleton;
    float heightFreeze = 0.0f;  ///< With its head below this height it is dead and hidden.

    bool sent = false;  ///< Towards the end of the current segment.

private:
    void Start() override;
    void Update() override;

    void BeginDance();
    void BeginCheer();

    bool dead = false;
    bool burning = false;
    bool crushing = false;
};

/// Put beside each collider of a runner's ragdoll, so that a trap can hit any limb.
class RunnerBodyPart : public Component, public IDamageable {
public:
    static void Reflect(Type<RunnerBodyPart>& type);

    void Damage() override { myRunner->Damage(); }

    Ref<RunnerBehaviour> myRunner;
};

}  // namespace Tollan
