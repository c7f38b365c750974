/*
 * Times a physics step for crowds of figures, fallen or walking, in the engine and again in a bare
 * Bullet world that serves as the floor for the engine's numbers. MakeCrowd builds the figures in
 * the scene, and BareWorld copies their limbs into bodies of its own. Fallen crowds are simulated
 * for a while before timing starts. Walking ones are moved by Walk before every step, and the bare
 * world must then Follow them to see the new poses.
 */
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "bench/bench_application.h"
#include "bench/figure.h"
#include "engine/physics/bullet/conversions.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics.h"

namespace Engine {
namespace {

constexpr float STEP = 0.02f;
// 75 steps of 0.02 make 1.5 seconds of simulated time.
constexpr int STEPS_TO_FALL = 75;

// Needs a live application, since the figures are scene objects. Each one starts at a phase of its
// own, so the crowd does not share one pose.
std::vector<Figure> MakeCrowd(const benchmark::State& state) {
    std::vector<Figure> crowd;
    for (int i = 0; i < state.range(0); ++i) {
        crowd.emplace_back(Figure::PlaceInCrowd(i)).Pose(static_cast<float>(i));
    }
    return crowd;
}

// `time` is the total so far, while each call moves the roots by one STEP. At 90 degrees and one
// unit a second, a figure walks a circle about 4 units around in 4 seconds, so the crowd stays
// near where it began.
void Walk(const std::vector<Figure>& crowd, float time) {
    for (const Figure& figure : crowd) {
        Transform& root = figure.root->GetTransform();
        root.SetRotation(AngleAxis(time * 90.0f, Axis::UP));
        root.SetPosition(root.Position() + root.Forward() * STEP);
        figure.Pose(time * 8.0f);
    }
}

/// The floor and the limbs of a crowd with no engine around them. Limbs meet only the floor and never sleep.
class BareWorld {
public:
    BareWorld(const std::vector<Figure>& crowd, bool fallen) {
        world.setGravity({0, -9.81f, 0});
        // The floor must be the first body: Follow skips one body, then expects the limbs figure
        // by figure in table order. A mass of 0 makes it static.
        Add(floorShape, 0.0f, {{0, -0.25f, 0}}, FLOOR, LIMB);
        for (const Figure::Limb& limb : Figure::LIMBS) {
            // Bullet's capsule height leaves out the round ends. The head, with reach 0.4 and
            // radius 0.2, comes to 0, and the hips would come to -0.2 without the clamp. The
            // shapes are shared by all figures.
            limbShapes.emplace_back(limb.radius, std::max(std::abs(limb.reach) - 2.0f * limb.radius, 0.0f));
        }
        for (const Figure& figure : crowd) {
            for (int i = 0; i < LIMB_COUNT; ++i) AddLimb(figure, i, fallen);
        }
    }

    // Joints leave before the bodies they link. The bodies must leave too, because they are
    // declared after the world and so are destroyed before it.
    ~BareWorld() {
        for (btGeneric6DofConstraint& joint : joints) world.removeConstraint(&joint);
        for (btRigidBody& body : bodies) world.removeRigidBody(&body);
    }

    // Takes the crowd the world was built from, in the same order.
    void Follow(const std::vector<Figure>& crowd) {
        auto body = bodies.begin() + 1;
        for (const Figure& figure : crowd) {
            for (int i = 0; i < LIMB_COUNT; ++i) (body++)->setWorldTransform(ToBullet(CenterOf(figure, i)));
        }
    }

    // With 0 substeps Bullet advances once by exactly STEP, instead of cutting the time into its
    // own fixed steps.
    void Step() { world.stepSimulation(STEP, 0); }

private:
    // Bits for Bullet's filter, where each body's group must be in the other's mask. Fallen limbs
    // have group 2 and mask 1, so they meet the floor but not each other; walking limbs have mask
    // 0 and meet nothing.
    static constexpr int FLOOR = 1, LIMB = 2;
    static constexpr int LIMB_COUNT = Figure::LIMBS.size();

    static RigidPose Middle(int limb) { return {{0, Figure::LIMBS[limb].reach / 2, 0}}; }
    // A Bullet body is placed by the center of its capsule, but a limb's transform sits at its
    // pivot, half the reach away.
    static RigidPose CenterOf(const Figure& figure, int limb) {
        return RigidPose::Of(figure.limbs[limb]->GetTransform()) * Middle(limb);
    }

    btRigidBody& Add(btCollisionShape& shape, float mass, const RigidPose& pose, int group, int mask) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setWorldTransform(ToBullet(pose));
        world.addRigidBody(&body, group, mask);
        return body;
    }

    void AddLimb(const Figure& figure, int index, bool fallen) {
        const Figure::Limb& limb = Figure::LIMBS[index];
        btRigidBody& body = Add(limbShapes[index], fallen ? limb.mass : 0.0f, CenterOf(figure, index), LIMB,
                                fallen ? FLOOR : 0);
        body.forceActivationState(DISABLE_DEACTIVATION);
        // Bullet keeps (1 - damping) to the power of the time step, so 1 - exp(-drag) gives a
        // decay of exp(-drag * time). An angular drag of 3 becomes about 0.95.
        body.setDamping(1.0f - std::exp(-Figure::DRAG), 1.0f - std::exp(-Figure::ANGULAR_DRAG));
        if (!fallen) body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        if (!fallen || limb.parent < 0) return;

        // Steps back from this limb to its figure's first one, then on to the parent. For limb 4
        // of the second figure, with parent 3, there are 17 bodies, and 17 - 1 - 4 + 3 = 15 is
        // that figure's limb 3.
        btRigidBody& parent = bodies[bodies.size() - 1 - index + limb.parent];
        // Both frames name the same point, the child's pivot, seen from each body's center. For a
        // shin it lies 0.2 above its own center and 0.2 below the thigh's.
        auto& joint =
            joints.emplace_back(body, parent, ToBullet(Middle(index).Inverse()),
                                ToBullet(Middle(limb.parent).Inverse() * RigidPose{limb.pivot}), false);
        joint.setAngularLowerLimit(ToBullet(glm::radians(limb.minAngles)));
        joint.setAngularUpperLimit(ToBullet(glm::radians(limb.maxAngles)));
        world.addConstraint(&joint, true);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape floorShape{{50, 0.25f, 50}};
    // Deques, because Bullet keeps pointers to these elements, and adding at the end of a deque
    // does not move the earlier ones.
    std::deque<btCapsuleShape> limbShapes;
    std::deque<btRigidBody> bodies;
    std::deque<btGeneric6DofConstraint> joints;
};

/// One step with its interpolation. With `keepAwake`, it does the same work as its floor.
void FallenRagdolls(benchmark::State& state, bool keepAwake) {
    BenchApplication application;
    Figure::AddFloor();
    const std::vector<Figure> crowd = MakeCrowd(state);
    for (const Figure& figure : crowd) figure.Fall();
    const auto step = [&] {
        for (const Figure& figure : crowd) {
            // A zero impulse changes no velocity; it is there to keep the ragdoll from sleeping.
            // The other limbs are joined to the hips.
            if (keepAwake) figure.limbs[0]->AddImpulse({});
        }
        Physics::Step(STEP);
        Physics::Interpolate(0.5f);
    };
    // The sleeping case gets 375 steps, or 7.5 seconds, to come to rest first.
    for (int i = 0; i < (keepAwake ? STEPS_TO_FALL : 5 * STEPS_TO_FALL); ++i) step();
    for (auto _ : state) step();
}
BENCHMARK_CAPTURE(FallenRagdolls, asleep, false)->Arg(50)->Unit(benchmark::kMicrosecond);
// The iteration count is fixed to match the bare version, so both time the same stretch of the
// fall, the 300 steps after the first 75.
BENCHMARK_CAPTURE(FallenRagdolls, awake, true)->Arg(50)->Iterations(300)->Unit(benchmark::kMicrosecond);

void FallenRagdollsInBareBullet(benchmark::State& state) {
    BenchApplication application;
    BareWorld world(MakeCrowd(state), true);
    for (int i = 0; i < STEPS_TO_FALL; ++i) world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(FallenRagdollsInBareBullet)->Arg(50)->Iterations(300)->Unit(benchmark::kMicrosecond);

struct Volume : Component, ContactListener {};

/// A frame that has a step, with the posing, the root bodies and a trap volume over part of the crowd.
void WalkingFigures(benchmark::State& state) {
    BenchApplication application;
    Figure::AddFloor();
    SceneObject& trap = SceneObject::Create("Trap");
    trap.SetLayer(Layers::Get("Trap"));
    trap.GetTransform().SetLocalScale({6, 4, 4});
    trap.AddComponent<BoxCollider>().SetIsTrigger(true);
    trap.AddComponent<Volume>();

    const std::vector<Figure> crowd = MakeCrowd(state);
    float time = 0.0f;
    for (auto _ : state) {
        Walk(crowd, time += STEP);
        application.GetApplication().RunFrame(STEP);
    }
}
BENCHMARK(WalkingFigures)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

/// The same posing with the limbs as kinematic bodies, but no root bodies and no trap.
void WalkingFiguresInBareBullet(benchmark::State& state) {
    BenchApplication application;
    const std::vector<Figure> crowd = MakeCrowd(state);
    BareWorld world(crowd, false);
    float time = 0.0f;
    for (auto _ : state) {
        Walk(crowd, time += STEP);
        world.Follow(crowd);
        world.Step();
    }
}
BENCHMARK(WalkingFiguresInBareBullet)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
