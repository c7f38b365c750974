#pragma once

#include <deque>
#include <vector>

#include "foundation/orvane.h"

namespace Orvane::Programming::Pooling {

/// Keeps inactive copies of a template as its children, hands them out and takes them back.
class ObjectPool : public Component {
public:
    /// How an empty pool grows: by one copy, or by its initial count.
    enum class ExtensionMethod { Add, Double };

    static void Reflect(Type<ObjectPool>& type);

    /// The free copies, the next to be taken first.
    const std::deque<Ref<SceneObject>>& Pool() const { return m_Pool; }
    int AvailableCount() const { return static_cast<int>(m_Pool.size()); }
    int BusyCount() const { return static_cast<int>(m_TakenObjects.size()); }

    /// Replaces every copy with `initialCount` copies of this template.
    void SetPoolData(Ref<SceneObject> pooledObject, int initialCount,
                     ExtensionMethod extensionMethod = ExtensionMethod::Add);
    void PopulatePool();
    void AddToPool();

    /// Activates the oldest free copy. With none left, it warns and grows.
    Ref<SceneObject> PoolTake();
    /// Once for each time that it was taken.
    void PoolReturn(Ref<SceneObject> o);
    /// Takes every copy back.
    void Clear();
    /// Destroys every copy, taken or not.
    void HardClear();

    Event<Ref<SceneObject>> OnObjectAdded;

protected:
    void Awake() override { PopulatePool(); }

private:
    void Grow();

    Ref<SceneObject> m_PooledObject;
    int m_InitialCount = 0;
    ExtensionMethod m_ExtensionMethod = ExtensionMethod::Add;

    std::deque<Ref<SceneObject>> m_Pool;
    std::vector<Ref<SceneObject>> m_TakenObjects;
};

}  // namespace Orvane::Programming::Pooling
