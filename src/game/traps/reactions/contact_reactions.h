#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "game/tollan.h"

namespace Tollan {

/// Base of the reactions to whatever their own colliders touch, solid or trigger.
class ContactReaction : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override { React(other); }
    void OnCollisionEnter(const Collision& collision) override;

    virtual void React(Collider& touched) = 0;
};

class DamageOnCollision : public ContactReaction {
private:
    void React(Collider& touched) override;
};

/// Each contact adds flames.
class BurnOnCollision : public ContactReaction {
private:
    void React(Collider& touched) override;
};

/// Lets a ragdoll that enters its trigger fall through everything.
class GhostRagdollOnDamage : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Tollan
