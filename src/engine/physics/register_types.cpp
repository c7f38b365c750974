/*
 * Adds the 3D and 2D physics types, settings included, to the registry as part of the engine's
 * module, so that a lookup by name can find them.
 */
#include "engine/physics/register_types.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/ragdoll_joint.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/registry.h"

namespace Engine {

void RegisterPhysicsTypes() {
    Registry::Add<PhysicsSettings, Rigidbody, RagdollJoint>(Module::Engine);
    Registry::Add<Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>(Module::Engine);
    Registry::Add<Rigidbody2D, Collider2D, BoxCollider2D, CircleCollider2D, EdgeCollider2D>(Module::Engine);
}

}  // namespace Engine
