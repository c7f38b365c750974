/*
 * Turns the protected contact callbacks of one object into public events, so that a component on
 * another object, such as a trap on a parent, can subscribe. It filters nothing and keeps no
 * state; each contact is raised as it arrives.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "game/tollan.h"

namespace Tollan {

/// Passes the contacts of its object on to listeners elsewhere.
class ColliderEventTransmitter : public Component, public ContactListener {
public:
    Event<Collider&> onTriggerEnter;
    Event<Collider&> onTriggerExit;
    Event<const Collision&> onColliderEnter;
    Event<const Collision&> onColliderExit;

private:
    void OnTriggerEnter(Collider& other) override { onTriggerEnter.Raise(other); }
    void OnTriggerExit(Collider& other) override { onTriggerExit.Raise(other); }
    void OnCollisionEnter(const Collision& collision) override { onColliderEnter.Raise(collision); }
    void OnCollisionExit(const Collision& collision) override { onColliderExit.Raise(collision); }
};

}  // namespace Tollan
