/*
 * Converts vectors and poses between the engine's types and Bullet's, component by component.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/body_pose.h"

namespace Engine {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const RigidPose& pose) {
    const Quaternion& rotation = pose.rotation;
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(pose.position));
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline RigidPose FromBullet(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    // The engine's quaternion takes w first, Bullet's takes it last: no rotation is (1, 0, 0, 0)
    // here but (0, 0, 0, 1) in `ToBullet`.
    return {FromBullet(transform.getOrigin()), {rotation.w(), rotation.x(), rotation.y(), rotation.z()}};
}

}  // namespace Engine
