#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/body_pose.h"
#include "engine/physics/bullet/shapes.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

class Solid;

/// The simulation's side of an enabled collider. Only a solid one is in Bullet's world: as an obstacle of its
/// own, or as part of a dynamic body. A trigger costs nothing until a listener could meet it.
class ColliderProxy {
public:
    /// Null for a collider that is not enabled.
    static ColliderProxy* Of(const Collider& collider) { return collider.proxy.get(); }

    explicit ColliderProxy(Collider& collider);
    ~ColliderProxy();

    Collider& GetCollider() const { return collider; }
    /// Rises in the order of enabling.
    std::uint64_t Id() const { return id; }

    /// The collider's measures have changed.
    void Invalidate();
    /// Looks its body up again.
    void FindBody();
    /// Catches up with the collider before a step.
    void Prepare(float seconds);

    // As of the last `Prepare`.
    const Rigidbody* Body() const { return body.Get(); }
    int Layer() const { return role.layer; }
    bool IsSolid() const { return role.isSolid; }
    bool HasTurnedSolidOrDynamic() const { return hasTurned; }

    /// Whether a `ContactListener` is on its object or its body's.
    bool HasListener();
    /// Its shape as the transform stands now; null when it has none or is out of reach.
    const PlacedShape* Place();
    RigidPose WorldPose() const;
    std::unique_ptr<btCollisionShape> NewShape(MeshForm form) const;

private:
    /// A change in any of this rebuilds what stands for the collider in Bullet's world.
    struct Role {
        bool operator==(const Role&) const = default;

        int layer = 0;
        bool isSolid = false;
        bool isDynamic = false;
        std::uint32_t placeInBody = 0;  ///< The transform's version, below a dynamic body's object.
    };

    /// Whether an object has a listener. Components are added at the end, so only a new last one changes
    /// that.
    struct ListenerProbe {
        bool Test(const SceneObject& object);

        Ref<Component> last;
        bool found = false;
    };

    void LeaveWorld();
    void UpdateObstacle(float seconds);

    Collider& collider;
    ActiveList<ColliderProxy>::Seat seat;
    std::uint64_t id;
    Ref<Rigidbody> body;
    Role role;
    ListenerProbe ownListener, bodyListener;
    std::unique_ptr<Solid> obstacle;

    PlacedShape placed;
    Vector3 placedScale;
    std::optional<std::uint32_t> placedVersion;
    bool isPlaced = false;
    bool hasTurned = false;
};

}  // namespace Engine
