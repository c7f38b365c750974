#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/tollan.h"

namespace Tollan {

/// Switches the limbs on and below its object between following the animation, as triggers, and falling
/// freely, as solid bodies.
class Ragdoll : public Component {
public:
    static void Reflect(Type<Ragdoll>& type);

    void Activate() { SetLoose(true); }
    void Desactivate() { SetLoose(false); }
    /// Applies `force` to the first limb for one frame.
    void Push(Vector3 force);
    /// Lets its limbs pass through everything.
    void MakeGhost();

    // Of the animated figure as a whole; each is optional.
    Ref<Animator> parentAnimator;
    Ref<Rigidbody> parentRigidbody;
    Ref<Collider> parentCollider;
    bool activateOnAwake = false;

    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<Rigidbody>> rigidbodies;

private:
    void Awake() override;
    void Start() override;

    void SetLoose(bool value);

    bool loose = false;
};

}  // namespace Tollan
