/*
 * Copies wait in m_Pool, a queue, and move to m_TakenObjects while in use: PoolTake activates the
 * one at the front, PoolReturn deactivates it and puts it at the back. Either list can hold
 * references whose object was destroyed elsewhere, so these are tested before use. HardClear first
 * takes back what is out and then destroys the whole queue.
 */
#include "foundation/pooling/object_pool.h"

#include "engine/scene/instantiate.h"
#include "foundation/debug.h"

namespace Orvane::Programming::Pooling {

void ObjectPool::Reflect(Type<ObjectPool>& type) {
    type.Field("m_PooledObject", &ObjectPool::m_PooledObject);
    type.Field("m_InitialCount", &ObjectPool::m_InitialCount);
    type.Field("m_ExtensionMethod", &ObjectPool::m_ExtensionMethod);
    type.State("AvailableCount", &ObjectPool::AvailableCount);
    type.State("BusyCount", &ObjectPool::BusyCount);
    type.Method("PopulatePool", &ObjectPool::PopulatePool);
    type.Method("AddToPool", &ObjectPool::AddToPool);
    type.Method("PoolTake", &ObjectPool::PoolTake);
    type.Method("PoolReturn", &ObjectPool::PoolReturn);
    type.Method("Clear", &ObjectPool::Clear);
    type.Method("HardClear", &ObjectPool::HardClear);
}

void ObjectPool::SetPoolData(Ref<SceneObject> pooledObject, int initialCount,
                             ExtensionMethod extensionMethod) {
    m_PooledObject = std::move(pooledObject);
    m_InitialCount = initialCount;
    m_ExtensionMethod = extensionMethod;
    HardClear();
    PopulatePool();
}

void ObjectPool::PopulatePool() {
    for (int i = 0; i < m_InitialCount; ++i) AddToPool();
}

void ObjectPool::AddToPool() {
    const Ref<SceneObject> copy = Instantiate(m_PooledObject, GetTransform());
    copy->SetActive(false);
    m_Pool.push_back(copy);
    OnObjectAdded.Raise(copy);
}

Ref<SceneObject> ObjectPool::PoolTake() {
    while (!m_Pool.empty() && !m_Pool.front()) m_Pool.pop_front();  // Destroyed while they waited.
    if (m_Pool.empty()) Grow();

    const Ref<SceneObject> taken = m_Pool.at(0);
    m_Pool.pop_front();
    m_TakenObjects.push_back(taken);
    taken->SetActive(true);
    return taken;
}

void ObjectPool::PoolReturn(Ref<SceneObject> o) {
    std::erase(m_TakenObjects, o);
    if (!o) return;
    o->SetActive(false);
    m_Pool.push_back(o);
}

// Each round passes on the last entry, and PoolReturn erases at least that one, destroyed or not,
// so the loop ends.
void ObjectPool::Clear() {
    while (!m_TakenObjects.empty()) PoolReturn(m_TakenObjects.back());
}

void ObjectPool::HardClear() {
    Clear();
    for (const Ref<SceneObject>& copy : std::exchange(m_Pool, {})) {
        if (copy) copy->Destroy();
    }
}

void ObjectPool::Grow() {
    Debug::LogWarning("Instanciating at runtime, you might want to increase initial count", this);
    // With an initial count of 5, Double adds 5 copies each time. With 0 it would add none and
    // leave PoolTake without a front to take, so one copy is added instead.
    if (m_ExtensionMethod == ExtensionMethod::Double && m_InitialCount > 0) {
        PopulatePool();
    } else {
        AddToPool();
    }
}

}  // namespace Orvane::Programming::Pooling
