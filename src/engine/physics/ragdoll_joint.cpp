/*
 * Finds the two bodies that a joint ties together and records its rest pose when it wakes. A proxy
 * made from these exists only between OnEnable and OnDisable.
 */
#include "engine/physics/ragdoll_joint.h"

#include "engine/physics/bullet/joint_proxy.h"
#include "engine/physics/nearest_body.h"
#include "engine/reflect/type.h"

namespace Engine {

void RagdollJoint::Reflect(Type<RagdollJoint>& type) {
    type.Field("anchor", &RagdollJoint::anchor);
    type.Field("minAngles", &RagdollJoint::minAngles);
    type.Field("maxAngles", &RagdollJoint::maxAngles);
}

RagdollJoint::RagdollJoint() = default;
RagdollJoint::~RagdollJoint() = default;

void RagdollJoint::Awake() {
    const Transform& own = GetTransform();
    // The search starts at the parent, so the joint does not connect its own body to itself.
    connectedBody = NearestBody<Rigidbody>(own.Parent().Get());
    ownBody = GetComponent<Rigidbody>();
    if (!ownBody || !connectedBody) {
        ownBody = nullptr;
        throw std::logic_error("a joint needs a rigid body of its own and another to connect to");
    }
    const Transform& connected = connectedBody->GetTransform();
    connectedAnchor = connected.InverseTransformPoint(own.TransformPoint(anchor));
    // The conjugate of a unit quaternion is its inverse; two objects turned alike give the
    // identity.
    restRotation = glm::conjugate(connected.Rotation()) * own.Rotation();
}

void RagdollJoint::OnEnable() {
    proxy = std::make_unique<JointProxy>(*this);
}

void RagdollJoint::OnDisable() {
    proxy.reset();
}

}  // namespace Engine
