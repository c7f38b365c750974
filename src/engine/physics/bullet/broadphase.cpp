/*
 * Keeps a list of the proxies whose objects were static when the proxy was made, beside Bullet's
 * own tree, and answers ray tests by walking that list alone.
 */
#include "engine/physics/bullet/broadphase.h"

namespace Engine {

bool IsObstacle(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
}

btBroadphaseProxy* Broadphase::createProxy(const btVector3& min, const btVector3& max, int shapeType,
                                           void* object, int group, int mask, btDispatcher* dispatcher) {
    btBroadphaseProxy* proxy =
        btDbvtBroadphase::createProxy(min, max, shapeType, object, group, mask, dispatcher);
    if (IsObstacle(proxy)) obstacles.push_back(proxy);
    return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    // Must precede the base call, which ends the proxy's life; `rayTest` would otherwise read a
    // dangling pointer.
    std::erase(obstacles, proxy);
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void Broadphase::rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                         const btVector3& shapeMin, const btVector3& shapeMax) {
    btVector3 min = from, max = from;
    min.setMin(to);
    max.setMax(to);
    for (const btBroadphaseProxy* obstacle : obstacles) {
        // Tests the box around the whole ray, widened by the swept shape, so obstacles beside a
        // slanted ray are passed on too.
        if (TestAabbAgainstAabb2(min + shapeMin, max + shapeMax, obstacle->m_aabbMin, obstacle->m_aabbMax))
            callback.process(obstacle);
    }
}

}  // namespace Engine
