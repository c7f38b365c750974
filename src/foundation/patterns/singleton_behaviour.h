#pragma once

#include "engine/scene/scene.h"
#include "foundation/debug.h"
#include "foundation/orvane.h"

namespace Orvane::Programming::Patterns {

/// Base of a manager of which the scene holds one. It is found and remembered, never created or kept alive.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// False when the scene has none; every call searches again until it has.
    static Ref<T> Instance() {
        if (!_instance) _instance = FindOnlyOne();
        return _instance.Get();
    }
    static void SetInstance(Ref<T> value) { _instance = std::move(value); }

    /// Whether a living one is remembered. Only with `search` does it look at the scene first.
    static bool IsCreated(bool search = false) {
        if (search) _instance = Scene::FindComponent<T>();
        return static_cast<bool>(_instance);
    }

private:
    static Ref<T> FindOnlyOne() {
        const std::vector<Ref<T>> found = Scene::FindComponents<T>();
        if (found.size() > 1) {
            Debug::LogWarningCat(
                "[Singleton] Something went really wrong with ", DottedName(typeid(T)),
                " - there should never be more than 1 singleton! Reopening the scene might fix it.");
        }
        return found.empty() ? Ref<T>() : found.front();
    }

    static inline ClassWide<Ref<T>> _instance;
};

}  // namespace Orvane::Programming::Patterns
