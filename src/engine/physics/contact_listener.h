#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  ///< Points from the other collider towards the listener's own.
};

/// A touch of two solid colliders, as one of them sees it.
struct Collision {
    Ref<Collider> collider;              ///< The other one.
    std::vector<ContactPoint> contacts;  ///< Empty when the touch has ended.
};

/// An enabled component that also derives from this hears of the contacts of the colliders on its object
/// and, beside a rigid body, of all that body's colliders. The calls come after a physics step, so they may
/// change anything. No exit is reported for a collider that has been destroyed.
class ContactListener {
public:
    /// One of the two is a trigger, and one has a body. It comes again when either turns solid or dynamic.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// Both are solid, and one has a dynamic body.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace Engine
