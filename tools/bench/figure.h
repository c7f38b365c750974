/*
 * Builds a jointed figure out of scene objects from one table of limbs. The constructor makes the
 * root and then the limbs in table order, so `limbs[i]` is the body of `LIMBS[i]`, and Pose relies
 * on that match. Before Fall, the root body carries the figure and Pose turns the limbs; after it,
 * the limbs are simulated and their joints hold them together.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/ragdoll_joint.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace Engine {

/// A figure built like a runner, for measuring and testing physics: an upright root body with its feet at the
/// origin, and eleven jointed limbs that are kinematic triggers until it falls.
struct Figure {
    struct Limb {
        const char* name;
        // Index in LIMBS, or -1 for the root body. It must be lower than the limb's own index,
        // because AddLimb looks the parent up among the limbs already made.
        int parent;
        Vector3 pivot;  ///< From the parent's pivot.
        // Negative for a limb that hangs down from its pivot.
        float reach;    ///< From its pivot to its tip, along y.
        float radius;
        float mass;
        // In degrees. Equal limits lock an axis: a forearm bends about x from -120 to 0 and not at
        // all about y or z.
        Vector3 minAngles, maxAngles;
    };

    // The legs bring the feet to the origin: the hips sit at 0.8, and a thigh and a shin take off
    // 0.4 each.
    static inline const std::array<Limb, 11> LIMBS{{
        {"Hips", -1, {0, 0.8f, 0}, 0.2f, 0.2f, 3},
        {"Chest", 0, {0, 0.2f, 0}, 0.45f, 0.2f, 3, {-20, -20, -20}, {40, 20, 20}},
        {"Head", 1, {0, 0.4f, 0}, 0.4f, 0.2f, 1.5f, {-30, -40, -30}, {30, 40, 30}},
        {"LeftArm", 1, {-0.3f, 0.35f, 0}, -0.3f, 0.08f, 1, {-120, -30, -100}, {50, 30, 10}},
        {"LeftForearm", 3, {0, -0.3f, 0}, -0.3f, 0.08f, 1, {-120, 0, 0}, {}},
        {"RightArm", 1, {0.3f, 0.35f, 0}, -0.3f, 0.08f, 1, {-120, -30, -10}, {50, 30, 100}},
        {"RightForearm", 5, {0, -0.3f, 0}, -0.3f, 0.08f, 1, {-120, 0, 0}, {}},
        {"LeftThigh", 0, {-0.12f, 0, 0}, -0.4f, 0.11f, 1.5f, {-90, -20, -45}, {30, 20, 10}},
        {"LeftShin", 7, {0, -0.4f, 0}, -0.4f, 0.1f, 1, {}, {120, 0, 0}},
        {"RightThigh", 0, {0.12f, 0, 0}, -0.4f, 0.11f, 1.5f, {-90, -20, -10}, {30, 20, 45}},
        {"RightShin", 9, {0, -0.4f, 0}, -0.4f, 0.1f, 1, {}, {120, 0, 0}},
    }};
    static constexpr float DRAG = 0.1f;
    static constexpr float ANGULAR_DRAG = 3.0f;

    /// The place of one figure in a crowd that is five wide.
    static Vector3 PlaceInCrowd(int index) { return Vector3(index % 5 - 2, 0, index / 5) * 0.6f; }

    /// A slab with its top at height 0.
    static SceneObject& AddFloor() {
        SceneObject& floor = SceneObject::Create("Floor");
        floor.SetLayer(Layers::Get("World"));
        floor.GetTransform().SetPosition({0, -0.25f, 0});
        floor.AddComponent<BoxCollider>().SetSize({100, 0.5f, 100});
        return floor;
    }

    explicit Figure(Vector3 position) {
        SceneObject& object = SceneObject::Create("Figure");
        object.SetLayer(Layers::Get("Runner"));
        object.GetTransform().SetPosition(position);
        root = object.AddComponent<Rigidbody>();
        root->SetFreezeRotation(true);
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.SetCenter({0, 1, 0});
        capsule.SetRadius(0.3f);
        for (const Limb& limb : LIMBS) AddLimb(limb);
    }

    /// Swings the limbs to where a gait has them at `phase`, in radians.
    void Pose(float phase) const {
        for (std::size_t i = 0; i < limbs.size(); ++i) {
            // Keeps to the middle half of the range, from 0.25 to 0.75, so a shin with limits 0
            // and 120 swings between 30 and 90. Adding the index puts the limbs out of step with
            // each other.
            const float swing = 0.5f + 0.25f * std::sin(phase + static_cast<float>(i));
            const float degrees = Lerp(LIMBS[i].minAngles.x, LIMBS[i].maxAngles.x, swing);
            limbs[i]->GetTransform().SetLocalRotation(AngleAxis(degrees, Axis::RIGHT));
        }
    }

    // Swaps the roles of root and limbs: the root stops moving and colliding as a solid, and the
    // limbs start to do both.
    void Fall() const {
        root->SetIsKinematic(true);
        root->GetComponent<Collider>()->SetIsTrigger(true);
        for (const Ref<Rigidbody>& limb : limbs) {
            limb->SetIsKinematic(false);
            limb->GetComponent<Collider>()->SetIsTrigger(false);
        }
    }

    Ref<Rigidbody> root;
    std::vector<Ref<Rigidbody>> limbs;

private:
    void AddLimb(const Limb& limb) {
        SceneObject& object =
            SceneObject::Create(limb.name, (limb.parent < 0 ? root : limbs[limb.parent])->GetTransform());
        object.SetLayer(Layers::Get("Limb"));
        object.GetTransform().SetLocalPosition(limb.pivot);

        auto& body = object.AddComponent<Rigidbody>();
        body.SetIsKinematic(true);
        body.SetMass(limb.mass);
        body.SetDrag(DRAG);
        body.SetAngularDrag(ANGULAR_DRAG);
        limbs.emplace_back(body);

        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.SetIsTrigger(true);
        // The capsule runs from the pivot to the tip. A reach of -0.4 puts its center at -0.2 with
        // a height of 0.4.
        capsule.SetCenter({0, limb.reach / 2, 0});
        capsule.SetRadius(limb.radius);
        capsule.SetHeight(std::abs(limb.reach));

        // The hips get no joint, so after Fall nothing ties the limbs to the root body.
        if (limb.parent < 0) return;
        auto& joint = object.AddComponent<RagdollJoint>();
        joint.minAngles = limb.minAngles;
        joint.maxAngles = limb.maxAngles;
    }
};

}  // namespace Engine
