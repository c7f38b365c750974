/*
 * Builds one Bullet shape from the colliders that belong to a body. `GatherParts` makes a shape
 * and a relative pose for each fitting collider, and `Join` merges them around a common centre of
 * mass. Solid colliders come first; triggers are gathered only when there are none.
 */
#include "engine/physics/bullet/body_form.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/bullet/collider_proxy.h"
#include "engine/physics/bullet/conversions.h"

namespace Engine {
namespace {

// Radius of the sphere that stands in for a body without a single usable part.
constexpr float SHAPELESS_RADIUS = 0.5f;

struct Part {
    Ref<Collider> collider;
    std::unique_ptr<btCollisionShape> shape;
    RigidPose pose;  ///< Relative to the body's transform.
};

/// Bullet's compound shape does not own its parts.
class CompoundShape : public btCompoundShape {
public:
    // Bullet takes a shape's origin as the centre of mass, so each part is shifted to make
    // `center` the origin.
    CompoundShape(std::vector<Part> newParts, Vector3 center)
        : btCompoundShape(false), parts(std::move(newParts)) {
        for (const Part& part : parts) {
            addChildShape(ToBullet(RigidPose{part.pose.position - center, part.pose.rotation}),
                          part.shape.get());
        }
    }

private:
    std::vector<Part> parts;
};

std::vector<Part> GatherParts(const Rigidbody& body, bool solid) {
    const RigidPose worldToBody = RigidPose::Of(body.GetTransform()).Inverse();
    std::vector<Part> parts;
    for (const Ref<Collider>& collider : body.GetComponentsInChildren<Collider>()) {
        const ColliderProxy* proxy = ColliderProxy::Of(*collider);
        // The search also finds colliders below nested bodies. Those belong to the nested body and
        // are skipped here.
        if (!proxy || proxy->Body() != &body || proxy->IsSolid() != solid) continue;
        Part part{collider, proxy->NewShape(MeshForm::Hull), worldToBody * proxy->WorldPose()};
        if (part.shape && part.pose.IsUsable()) parts.push_back(std::move(part));
    }
    return parts;
}

/// Each part weighs as much as its bounding box holds.
Vector3 CenterOfMass(const std::vector<Part>& parts) {
    Vector3 moment;
    float total = 0.0f;
    for (const Part& part : parts) {
        btVector3 min, max;
        // Measured without the part's own rotation, which would inflate the box and so the weight.
        part.shape->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 size = max - min;
        const float volume = size.x() * size.y() * size.z();
        moment += part.pose.position * volume;
        total += volume;
    }
    // The weighted mean: volume 1 at x = 0 and volume 3 at x = 4 give 12 / 4 = 3. The list must
    // not be empty, which `Join` rules out beforehand.
    return moment / total;
}

BodyForm Join(std::vector<Part> parts) {
    if (parts.empty()) return {{std::make_shared<btSphereShape>(SHAPELESS_RADIUS)}};
    // A single part needs no compound. Its own origin serves as the centre of mass.
    if (parts.size() == 1) return {{std::move(parts[0].shape), {parts[0].collider}}, parts[0].pose};

    BodyForm form{{}, {CenterOfMass(parts)}};
    // Has to happen before the parts are moved away below. The colliders keep the order of the
    // compound's children.
    for (const Part& part : parts) form.solid.colliders.push_back(part.collider);
    form.solid.shape = std::make_unique<CompoundShape>(std::move(parts), form.centerOfMass.position);
    return form;
}

}  // namespace

BodyForm BodyForm::Of(const Rigidbody& body) {
    std::vector<Part> solids = GatherParts(body, true);
    if (!solids.empty()) return Join(std::move(solids));
    BodyForm ghost = Join(GatherParts(body, false));
    // Without colliders listed, the shape still gives the body its extent and centre of mass.
    ghost.solid.colliders.clear();
    return ghost;
}

}  // namespace Engine
