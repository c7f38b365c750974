#include "engine/physics/bullet/joint_proxy.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofConstraint.h>

#include "engine/core/contains.h"
#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/bullet/conversions.h"
#include "engine/physics/bullet/simulation.h"
#include "engine/physics/bullet/solid.h"

namespace Engine {
namespace {

/// The angles are Euler angles with y in the middle, which lose their meaning as y nears a right angle.
const Vector3 WIDEST_ANGLES{175.0f, 80.0f, 175.0f};

/// A new joint starts to turn by this many times its middle angles a second.
constexpr float BUCKLING_RATE = 4.0f;

btVector3 ToLimits(Vector3 degrees) {
    if (!IsFinite(degrees)) degrees = {};
    return ToBullet(glm::clamp(degrees, -WIDEST_ANGLES, WIDEST_ANGLES) * DEGREES_TO_RADIANS);
}

Solid* SolidOf(const Ref<Rigidbody>& body) {
    const BodyProxy* proxy = BodyProxy::Of(body);
    return proxy ? proxy->GetSolid() : nullptr;
}

}  // namespace

/// One side of a joint. A body that is not simulated is stood in for by the ground.
struct JointProxy::End {
    End(const Ref<Rigidbody>& body, Vector3 anchor, Quaternion rotation) : solid(SolidOf(body)) {
        const Transform& transform = body->GetTransform();
        const RigidPose pose = RigidPose::Of(transform);
        frame = {transform.TransformPoint(anchor), pose.rotation * rotation};
        if (solid) {
            frame = (pose * BodyProxy::Of(body)->CenterOfMass()).Inverse() * frame;
        } else {
            solid = &Simulation::Get().Ground();
        }
    }

    btRigidBody* solid;
    RigidPose frame;  ///< The pivot and its axes, relative to `solid`.
};

void JointProxy::ReleaseAllOn(btRigidBody& body) {
    while (body.getNumConstraintRefs() > 0) {
        static_cast<JointProxy*>(body.getConstraintRef(0)->getUserConstraintPtr())->Release();
    }
}

std::vector<btRigidBody*> JointProxy::GroupOf(btRigidBody& body) {
    std::vector<btRigidBody*> group{&body};
    for (std::size_t next = 0; next < group.size(); ++next) {
        for (int i = 0; i < group[next]->getNumConstraintRefs(); ++i) {
            btTypedConstraint& link = *group[next]->getConstraintRef(i);
            for (btRigidBody* end : {&link.getRigidBodyA(), &link.getRigidBodyB()}) {
                if (!end->isStaticObject() && !Contains(group, end)) group.push_back(end);
            }
        }
    }
    return group;
}

JointProxy::JointProxy(RagdollJoint& joint) : joint(joint) {
    seat.Join(Simulation::Get().joints, *this);
}

JointProxy::~JointProxy() {
    Release();
}

void JointProxy::Prepare() {
    if (JoinsTwoSolids()) return;

    // A constraint to the ground is made anew at every step, and so follows the kinematic side.
    Release();
    const auto isThere = [](const Ref<Rigidbody>& body) { return body && body->IsActiveAndEnabled(); };
    if (!SolidOf(joint.ownBody) && !SolidOf(joint.connectedBody)) return;
    if (!isThere(joint.ownBody) || !isThere(joint.connectedBody)) return;

    const End own(joint.ownBody, joint.anchor, {});
    const End connected(joint.connectedBody, joint.connectedAnchor, joint.restRotation);
    if (own.solid != connected.solid && own.frame.IsUsable() && connected.frame.IsUsable())
        Connect(own, connected);
}

void JointProxy::Connect(const End& own, const End& connected) {
    constraint = std::make_unique<btGeneric6DofConstraint>(*own.solid, *connected.solid, ToBullet(own.frame),
                                                           ToBullet(connected.frame), false);
    constraint->setAngularLowerLimit(ToLimits(glm::min(joint.minAngles, joint.maxAngles)));
    constraint->setAngularUpperLimit(ToLimits(glm::max(joint.minAngles, joint.maxAngles)));
    constraint->setUserConstraintPtr(this);
    Simulation::Get().World().addConstraint(constraint.get(), true);
    own.solid->activate();
    connected.solid->activate();
    if (JoinsTwoSolids()) Buckle();
}

bool JointProxy::JoinsTwoSolids() const {
    return constraint && !constraint->getRigidBodyA().isStaticObject() &&
           !constraint->getRigidBodyB().isStaticObject();
}

/// A figure that went limp standing straight would otherwise balance on its knees and fall asleep there.
void JointProxy::Buckle() {
    btRigidBody& limb = constraint->getRigidBodyA();
    const btVector3 middle = ToLimits((joint.minAngles + joint.maxAngles) * 0.5f);
    const btMatrix3x3& axes = constraint->getCalculatedTransformA().getBasis();
    limb.setAngularVelocity(limb.getAngularVelocity() + axes * middle * BUCKLING_RATE);
}

void JointProxy::Release() {
    if (!constraint) return;
    constraint->getRigidBodyA().activate();
    constraint->getRigidBodyB().activate();
    Simulation::Get().World().removeConstraint(constraint.get());
    constraint.reset();
}

}  // namespace Engine
