#pragma once

#include <memory>

#include "engine/physics/rigidbody.h"

namespace Engine {

class JointProxy;

/// Pins its object's rigid body to the nearest above and limits how it turns. It wakes in the rest
/// pose, however the two are animated afterwards. Its fields are read when a body turns dynamic.
class RagdollJoint : public Component {
public:
    static void Reflect(Type<RagdollJoint>& type);

    RagdollJoint();
    ~RagdollJoint() override;

    Vector3 anchor;  ///< The pivot, in this object's space.

    // Degrees from the rest pose about this object's own axes; y, the twist, reaches 80 at most.
    Vector3 minAngles{-45.0f, -20.0f, -45.0f};
    Vector3 maxAngles{45.0f, 20.0f, 45.0f};

private:
    friend class JointProxy;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<JointProxy> proxy;  ///< While it is enabled.
    Ref<Rigidbody> ownBody;
    Ref<Rigidbody> connectedBody;
    // The pivot and this object's rest rotation, in the connected body's space.
    Vector3 connectedAnchor;
    Quaternion restRotation;
};

}  // namespace Engine
