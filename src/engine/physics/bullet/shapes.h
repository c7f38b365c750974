#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>
#include <optional>

#include "engine/physics/collider_shape.h"
#include "engine/physics/physics.h"

namespace Engine {

/// What becomes of a mesh; the other shapes are convex anyway.
enum class MeshForm { Triangles, Hull };

/// A shape and its pose in the world.
struct PlacedShape {
    std::shared_ptr<btCollisionShape> shape;
    btTransform pose = btTransform::getIdentity();
    btVector3 min{0, 0, 0};  ///< The corners of its bounding box.
    btVector3 max{0, 0, 0};
};

/// Null for a mesh without triangles and for measures that are out of reach.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, MeshForm form);

/// A shape of triangles is only its surface, and never overlaps another of its kind.
bool Overlap(const PlacedShape& a, const PlacedShape& b);

/// Leaves the hit's collider empty.
std::optional<RaycastHit> CastRay(const PlacedShape& target, const Ray& ray, float maxDistance);

}  // namespace Engine
