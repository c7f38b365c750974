/*
 * Builds Bullet shapes from collider descriptions and answers overlap and ray queries on placed
 * shapes without needing a Bullet world. `MakeShape` picks the `Make` overload for the kind of
 * shape held, and gives null for measures out of reach or a mesh without triangles. `Overlap`
 * compares the stored boxes first, then tests two convex shapes directly or searches a mesh's
 * triangles for a convex one. Two triangle meshes never count as overlapping.
 */
#include "engine/physics/bullet/shapes.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/conversions.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

using ShapePointer = std::unique_ptr<btCollisionShape>;

/// A shape scaled to nothing keeps this much, since the solver divides by its size.
constexpr float MIN_EXTENT = 0.005f;

/// Bullet's mesh shape does not own its triangles.
class TriangleShape : public btBvhTriangleMeshShape {
public:
    // The base is initialised before the member, so `mesh.get()` still reads the parameter before
    // its pointer is moved away.
    explicit TriangleShape(std::unique_ptr<btTriangleMesh> mesh)
        : btBvhTriangleMeshShape(mesh.get(), false), mesh(std::move(mesh)) {}

private:
    std::unique_ptr<btTriangleMesh> mesh;
};

ShapePointer Make(const BoxShape& box, MeshForm) {
    if (!IsWithinReach(box.size)) return nullptr;
    // Bullet takes half extents: a side of 2 becomes 1, and a side of 0 becomes 0.005.
    return std::make_unique<btBoxShape>(ToBullet(glm::max(box.size * 0.5f, MIN_EXTENT)));
}

ShapePointer Make(const CapsuleShape& capsule, MeshForm) {
    if (!IsWithinReach({capsule.radius, capsule.length, 0.0f})) return nullptr;
    const float radius = std::max(capsule.radius, MIN_EXTENT);
    // `length` is the straight part between the round ends, so with next to none of it a sphere is
    // left.
    if (capsule.length < MIN_EXTENT) return std::make_unique<btSphereShape>(radius);
    if (capsule.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, capsule.length);
    if (capsule.axis == 1) return std::make_unique<btCapsuleShape>(radius, capsule.length);
    return std::make_unique<btCapsuleShapeZ>(radius, capsule.length);
}

ShapePointer MakeHull(const std::vector<btVector3>& points) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(MIN_EXTENT);
    for (const btVector3& point : points) hull->addPoint(point, false);
    // The points were added without updating the bounds, which are computed here once for all of
    // them.
    hull->recalcLocalAabb();
    return hull;
}

ShapePointer MakeTriangles(const std::vector<btVector3>& points, const Mesh& mesh) {
    auto triangles = std::make_unique<btTriangleMesh>();
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::vector<int>& indices = mesh.Triangles(subMesh);
        // An incomplete triple at the end is ignored: 7 indices give two triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            triangles->addTriangle(points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]);
        }
    }
    return std::make_unique<TriangleShape>(std::move(triangles));
}

ShapePointer Make(const MeshShape& shape, MeshForm form) {
    if (!shape.mesh || shape.mesh->TriangleCount() == 0) return nullptr;
    std::vector<btVector3> points;
    for (const Vector3& vertex : shape.mesh->Vertices()) {
        if (!IsWithinReach(vertex * shape.scale)) return nullptr;
        points.push_back(ToBullet(vertex * shape.scale));
    }
    return form == MeshForm::Hull ? MakeHull(points) : MakeTriangles(points, *shape.mesh);
}

// The cast is unchecked, so callers must know that the shape is convex.
const btConvexShape& Convex(const PlacedShape& placed) {
    return static_cast<const btConvexShape&>(*placed.shape);
}

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                   const btTransform& poseB) {
    btGjkEpaSolver2::sResults cores;
    const bool apart =
        btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseA.getOrigin() - poseB.getOrigin(), cores);
    // The solver measures between the cores, without margins, and a sphere's margin is its radius.
    // Spheres of radius 0.5 and 0.3 with centres 0.7 apart overlap, as 0.7 is below 0.8.
    return !apart || cores.distance <= a.getMargin() + b.getMargin();
}

bool TrianglesOverlap(const PlacedShape& triangles, const PlacedShape& convex) {
    struct Search : btTriangleCallback {
        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0.0f);
            // After a first hit the remaining triangles are still visited, but no longer tested.
            found = found || ConvexOverlap(triangle, btTransform::getIdentity(), *shape, pose);
        }

        const btConvexShape* shape = nullptr;
        btTransform pose;
        bool found = false;
    } search;
    search.shape = &Convex(convex);
    // The mesh hands out its triangles in its own space, so the convex shape is brought there;
    // hence the identity pose for each triangle.
    search.pose = triangles.pose.inverseTimes(convex.pose);

    btVector3 min, max;
    convex.shape->getAabb(search.pose, min, max);
    static_cast<const btConcaveShape&>(*triangles.shape).processAllTriangles(&search, min, max);
    return search.found;
}

}  // namespace

ShapePointer MakeShape(const ColliderShape& shape, MeshForm form) {
    return std::visit([&](const auto& kind) { return Make(kind, form); }, shape);
}

bool Overlap(const PlacedShape& a, const PlacedShape& b) {
    if (!TestAabbAgainstAabb2(a.min, a.max, b.min, b.max)) return false;
    if (!a.shape->isConvex()) return b.shape->isConvex() && TrianglesOverlap(a, b);
    if (!b.shape->isConvex()) return TrianglesOverlap(b, a);
    return ConvexOverlap(Convex(a), a.pose, Convex(b), b.pose);
}

std::optional<RaycastHit> CastRay(const PlacedShape& target, const Ray& ray, float maxDistance) {
    // Bullet casts segments, and the shorter the more exactly.
    const float beyondTarget =
        glm::distance(ray.origin, FromBullet(target.min)) + target.min.distance(target.max) + 1.0f;
    // The distance to one corner plus the diagonal reaches past every point of the box. With the
    // corner 10 away and a diagonal of 5, a limit of 1000 shrinks to 16.
    const float length = std::min(maxDistance, beyondTarget);
    const btTransform from = ToBullet(RigidPose{ray.origin});
    const btTransform to = ToBullet(RigidPose{ray.PointAt(length)});

    btCollisionObject object;
    object.setWorldTransform(target.pose);
    btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, target.shape.get(), target.pose, hit);
    if (!hit.hasHit()) return std::nullopt;
    // The fraction is of the shortened segment: 0.5 of 16 is a distance of 8. The first field
    // stays null, since the target does not name its collider.
    return RaycastHit{nullptr, FromBullet(hit.m_hitPointWorld), FromBullet(hit.m_hitNormalWorld),
                      length * hit.m_closestHitFraction};
}

}  // namespace Engine
