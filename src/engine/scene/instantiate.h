#pragma once

#include <optional>

#include "engine/scene/transform.h"

namespace Engine {

struct Placement {
    Vector3 position;
    Quaternion rotation;
};

/// What `Instantiate` does. `original` is an object or one of its components; the result is its copy.
Object& CopyIntoScene(Object& original, const Ref<Transform>& parent,
                      const std::optional<Placement>& placement);

/// Copies a template or a live object, with all below it, keeping its local pose. References into the
/// original point into the copy, and `Awake` and `OnEnable` have run. Given a component, it returns its copy.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = {}) {
    return static_cast<T&>(CopyIntoScene(*original, parent, std::nullopt));
}

/// The same, at a position and rotation in the world.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation,
                   const Ref<Transform>& parent = {}) {
    return static_cast<T&>(CopyIntoScene(*original, parent, Placement{position, rotation}));
}

}  // namespace Engine
