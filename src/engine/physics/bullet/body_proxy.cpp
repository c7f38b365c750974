#include "engine/physics/bullet/body_proxy.h"

#include "engine/physics/bullet/body_form.h"
#include "engine/physics/bullet/conversions.h"
#include "engine/physics/bullet/joint_proxy.h"
#include "engine/physics/bullet/simulation.h"

namespace Engine {
namespace {

// Below these a body counts as resting.
constexpr float RESTING_SPEED = 0.3f;
constexpr float RESTING_SPIN = 1.5f;

/// Mass is taken to lie at least this far from the centre: joints on bodies that turn too easily never
/// settle.
constexpr float MIN_GYRATION_RADIUS = 0.2f;

/// A body that moves further than this in a step is swept, so that it cannot pass through a floor.
constexpr float SWEEP_DISTANCE = 0.2f;

/// The largest change of speed that a body can pass on through its joints without stretching them.
constexpr float MAX_JOINED_KICK = 4.0f;

/// The fastest spin, in radians a second, that one push gives joined bodies. More would pull them apart.
constexpr float MAX_JOINED_SPIN = 7.0f;

/// The share of a speed that a drag takes away in a second.
float Damping(float drag) {
    return 1.0f - std::exp(-drag);
}

/// Moves and turns the bodies as an impulse at that point would if they were welded together.
void PushAsOne(const std::vector<btRigidBody*>& group, const btVector3& impulse, const btVector3& point) {
    float mass = 0.0f;
    btVector3 center(0.0f, 0.0f, 0.0f);
    for (const btRigidBody* member : group) {
        mass += member->getMass();
        center += member->getCenterOfMassPosition() * member->getMass();
    }
    center /= mass;

    float inertia = mass * MIN_GYRATION_RADIUS * MIN_GYRATION_RADIUS;  // Taken as alike about every axis.
    for (const btRigidBody* member : group)
        inertia += member->getMass() * member->getCenterOfMassPosition().distance2(center);
    const Vector3 torque = FromBullet((point - center).cross(impulse));
    const btVector3 spin = ToBullet(Limited(torque / inertia, MAX_JOINED_SPIN));

    for (btRigidBody* member : group) {
        const btVector3 swing = spin.cross(member->getCenterOfMassPosition() - center);
        member->setLinearVelocity(member->getLinearVelocity() + impulse / mass + swing);
        member->setAngularVelocity(member->getAngularVelocity() + spin);
        member->activate();
    }
}

}  // namespace

BodyProxy::BodyProxy(Rigidbody& body) : body(body) {
    seat.Join(Simulation::Get().bodies, *this);
}

BodyProxy::~BodyProxy() {
    Dismantle();
}

void BodyProxy::ParentChanged() {
    if (pose) pose->Reorder();
}

bool BodyProxy::IsSleeping() const {
    return solid && !solid->isActive() && !isWaking;
}

void BodyProxy::Prepare() {
    if (!pose) {
        if (!RigidPose::Of(body.GetTransform()).IsUsable()) return;
        pose.emplace(body.GetTransform());
    }
    if (pose->TakeRescale() || isStale) Build();
    if (pose->TakeMove()) {
        solid->setCenterOfMassTransform(ToBullet(pose->Current() * centerOfMass));
        isWaking = true;
    }
    if (std::exchange(isWaking, false)) solid->activate();
    kick = body.velocity - FromBullet(solid->getLinearVelocity());
    solid->setLinearVelocity(ToBullet(body.velocity));
    solid->setAngularVelocity(ToBullet(body.freezeRotation ? Vector3() : body.angularVelocity));
}

// The momentum of a hard push is spread over all joined bodies at once, as perfectly stiff joints would do.
void BodyProxy::ShareKick() {
    const float strength = glm::length(kick);
    if (strength <= MAX_JOINED_KICK) return;
    const btVector3 excess = ToBullet(kick * (1.0f - MAX_JOINED_KICK / strength));
    solid->setLinearVelocity(solid->getLinearVelocity() - excess);

    PushAsOne(JointProxy::GroupOf(*solid), excess * body.mass, solid->getCenterOfMassPosition());
}

void BodyProxy::Finish() {
    if (!solid) return;
    if (solid->isActive()) {
        const RigidPose next = FromBullet(solid->getWorldTransform()) * centerOfMass.Inverse();
        const Vector3 velocity = FromBullet(solid->getLinearVelocity());
        const Vector3 spin = FromBullet(solid->getAngularVelocity());
        if (next.IsUsable() && IsFinite(velocity) && IsFinite(spin)) {
            pose->Advance(next);
            body.velocity = Limited(velocity, MAX_SPEED);
            body.angularVelocity = Limited(spin, MAX_SPIN);
            return;
        }
        Invalidate();  // It has left the world, and starts again from its last good pose.
    }
    pose->Advance(pose->Current());
    body.velocity = body.angularVelocity = {};
}

void BodyProxy::Build() {
    Dismantle();
    BodyForm form = BodyForm::Of(body);
    centerOfMass = form.centerOfMass;
    solid =
        std::make_unique<Solid>(std::move(form.solid), ToBullet(pose->Current() * centerOfMass), body.mass);
    Configure();
    isStale = false;
}

void BodyProxy::Configure() {
    const float minInertia = body.mass * MIN_GYRATION_RADIUS * MIN_GYRATION_RADIUS;
    const Vector3 inertia = glm::max(FromBullet(solid->getLocalInertia()), minInertia);
    solid->setMassProps(body.mass, ToBullet(body.freezeRotation ? Vector3() : inertia));
    solid->updateInertiaTensor();

    if (body.useGravity) solid->setGravity(ToBullet(Simulation::Get().Settings().gravity));
    solid->setDamping(Damping(body.drag), Damping(body.angularDrag));
    solid->setSleepingThresholds(RESTING_SPEED, RESTING_SPIN);

    btVector3 min, max;
    solid->getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 extents = (max - min) * 0.5f;
    const float innerRadius = extents[extents.minAxis()];
    solid->setCcdMotionThreshold(std::max(SWEEP_DISTANCE, innerRadius));
    solid->setCcdSweptSphereRadius(innerRadius * 0.5f);
}

void BodyProxy::Dismantle() {
    if (solid) JointProxy::ReleaseAllOn(*solid);
    solid.reset();
}

}  // namespace Engine
