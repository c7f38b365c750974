#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

/// A body that is in Bullet's world for as long as it exists. Bodies near it wake when it comes and goes.
class Solid : public btRigidBody {
public:
    struct Form {
        std::shared_ptr<btCollisionShape> shape;
        /// One for each part of the shape; the first gives the layer and friction. With none it meets
        /// nothing.
        std::vector<Ref<Collider>> colliders;
    };

    static const Solid& Of(const btCollisionObject& object) { return static_cast<const Solid&>(object); }

    /// Without mass it is an obstacle: it pushes, and moves only when told to.
    Solid(Form form, const btTransform& pose, float mass = 0.0f);
    ~Solid() override;

    /// Puts an obstacle somewhere else.
    void MoveTo(const btTransform& pose);

    /// The collider behind a part of the shape, as a contact point numbers them. Null when it is gone.
    Collider* ColliderAt(int part) const;

private:
    void WakeNeighbours() const;

    Form form;
};

}  // namespace Engine
