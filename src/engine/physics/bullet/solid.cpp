/*
 * Ties a rigid body's stay in Bullet's world to its lifetime, with the layer bits taken from its
 * first collider. Obstacles wake the bodies around them when they appear or move, and any solid
 * does when it goes, because a sleeping body would not notice that its support has changed.
 */
#include "engine/physics/bullet/solid.h"

#include "engine/physics/bullet/simulation.h"

namespace Engine {
namespace {

// The square root turns Bullet's product into a geometric mean: frictions 0.4 and 0.9 give about
// 0.63 * 0.95 = 0.6.
btRigidBody::btRigidBodyConstructionInfo Describe(const Solid::Form& form, const btTransform& pose,
                                                  float mass) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, form.shape.get());
    info.m_startWorldTransform = pose;
    if (mass > 0.0f) form.shape->calculateLocalInertia(mass, info.m_localInertia);
    // Bullet multiplies the frictions of the two sides.
    if (!form.colliders.empty()) info.m_friction = std::sqrt(form.colliders.front()->Friction());
    return info;
}

}  // namespace

// The base is built first, so `Describe` reads `newForm` before it is moved from. `form` then
// keeps alive the shape that Bullet holds by raw pointer.
Solid::Solid(Form newForm, const btTransform& pose, float mass)
    : btRigidBody(Describe(newForm, pose, mass)), form(std::move(newForm)) {
    setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (isStaticObject()) setCollisionFlags(getCollisionFlags() | CF_KINEMATIC_OBJECT);

    Simulation& simulation = Simulation::Get();
    // Without colliders both masks stay zero, and the pair filter refuses every pair.
    std::uint32_t layerBit = 0;
    std::uint32_t metBits = 0;
    if (!form.colliders.empty()) {
        const int layer = form.colliders.front()->GetObject().Layer();
        layerBit = 1u << layer;
        metBits = simulation.Settings().MetBy(layer).bits;
    }
    simulation.World().addRigidBody(this, static_cast<int>(layerBit), static_cast<int>(metBits));
    if (isStaticObject()) WakeNeighbours();
}

Solid::~Solid() {
    // Must precede the removal, which destroys the broadphase handle that holds the box.
    WakeNeighbours();
    Simulation::Get().World().removeRigidBody(this);
}

void Solid::MoveTo(const btTransform& pose) {
    // The first call wakes bodies at the old place, the second those at the new one, so the box
    // has to be updated in between.
    WakeNeighbours();
    setWorldTransform(pose);
    Simulation::Get().World().updateSingleAabb(this);
    WakeNeighbours();
}

Collider* Solid::ColliderAt(int part) const {
    // A lone collider ignores the part number. Otherwise a negative one wraps to a huge index and
    // yields null.
    const auto index = static_cast<std::size_t>(form.colliders.size() > 1 ? part : 0);
    return index < form.colliders.size() ? form.colliders[index].Get() : nullptr;
}

void Solid::WakeNeighbours() const {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* other) override {
            if (other->m_collisionFilterGroup & metBits) {
                static_cast<btCollisionObject*>(other->m_clientObject)->activate();
            }
            return true;
        }

        int metBits = 0;
    } waker;
    const btBroadphaseProxy& own = *getBroadphaseHandle();
    waker.metBits = own.m_collisionFilterMask;
    Simulation::Get().World().getBroadphase()->aabbTest(own.m_aabbMin, own.m_aabbMax, waker);
}

}  // namespace Engine
