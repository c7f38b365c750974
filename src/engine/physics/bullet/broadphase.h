#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

namespace Engine {

/// Whether the proxy stands for a static or kinematic collider.
bool IsObstacle(const btBroadphaseProxy* proxy);

/// Sweeps fast bodies against obstacles alone. In Bullet's own tree, each limb of a flying crowd would visit
/// all the others.
class Broadphase : public btDbvtBroadphase {
public:
    btBroadphaseProxy* createProxy(const btVector3& min, const btVector3& max, int shapeType, void* object,
                                   int group, int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                 const btVector3& shapeMin, const btVector3& shapeMax) override;

private:
    std::vector<btBroadphaseProxy*> obstacles;
};

}  // namespace Engine
