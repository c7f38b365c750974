#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "game/tollan.h"

namespace Tollan {

/// Something thrown, which may stick in what it hits. It does no harm without a reaction beside it.
class Projectile : public Component, public ContactListener {
public:
    static void Reflect(Type<Projectile>& type);

    /// Holds it still, as a child of `on` if there is one.
    virtual void Stuck(const Ref<Transform>& on);
    virtual void Unstuck();
    /// The force acts for one physics step.
    virtual void Throw(Vector3 direction, float force);

    Ref<Collider> collider;
    Ref<Rigidbody> rb;
    bool stuckOnAwake = true;
    bool stuckOnImpact = true;
    bool hitTriggers = false;   ///< It also sticks in the limbs of living runners.
    float destroyAfter = 0.0f;  ///< Seconds from the throw; 0 for never.

    bool stuck = false;

private:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    void SetHeld(bool held);

    bool thrown = false;
    bool beingDestroy = false;
    float timer = 0.0f;
};

}  // namespace Tollan
