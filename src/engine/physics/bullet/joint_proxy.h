#pragma once

#include <memory>
#include <vector>

#include "engine/physics/ragdoll_joint.h"

class btGeneric6DofConstraint;
class btRigidBody;

namespace Engine {

/// The simulation's side of an enabled joint. It has a constraint only while one of its bodies is dynamic.
class JointProxy {
public:
    /// Takes every constraint off a body that is about to go. The joints make new ones at the next step.
    static void ReleaseAllOn(btRigidBody& body);
    /// A dynamic body and all those that hang together with it.
    static std::vector<btRigidBody*> GroupOf(btRigidBody& body);

    explicit JointProxy(RagdollJoint& joint);
    ~JointProxy();

    /// Catches up with its bodies before a step.
    void Prepare();

private:
    struct End;

    void Connect(const End& own, const End& connected);
    bool JoinsTwoSolids() const;
    void Buckle();
    void Release();

    RagdollJoint& joint;
    ActiveList<JointProxy>::Seat seat;
    std::unique_ptr<btGeneric6DofConstraint> constraint;
};

}  // namespace Engine
