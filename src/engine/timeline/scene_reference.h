#pragma once

#include <string>

#include "engine/timeline/timeline_director.h"

namespace Engine {

/// How a timeline, which is shared, names something in a scene: by a key into the playing director's
/// `references`. In data it is just the key.
template <class T>
struct SceneReference {
    static void Reflect(Type<SceneReference>& type) {
        type.Field("key", &SceneReference::key);
        type.Field("fallback", &SceneReference::fallback);
        type.Shorthand(
            [](SceneReference& self, const Value& key, const Resolver&) { self.key = key.AsText(); });
    }

    /// A key that stands for a whole object gives that object's `T`.
    Ref<T> Resolve(const TimelineDirector& director) const {
        const auto entry = director.references.find(key);
        if (entry == director.references.end()) return fallback;
        if (const Ref<T> exact = entry->second.template As<T>()) return exact;
        const Ref<SceneObject> object = entry->second.template As<SceneObject>();
        return object ? object->GetComponent<T>() : nullptr;
    }

    std::string key;
    Ref<T> fallback;  ///< For a director that does not know the key.
};

}  // namespace Engine
