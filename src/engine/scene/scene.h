#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/transform.h"

namespace Engine {

/// A scene on its way in. It is read in the next frame, and replaces the current one at the
/// start of a later frame in which activation is allowed.
struct SceneLoad {
    float progress = 0.0f;  ///< 0.9 once it is read and waits for activation, 1 when done.
    bool allowActivation = true;
    bool isDone = false;
};

/// The running scene. Scenes are the files of data/scenes.
namespace Scene {

/// Starts to replace the running scene. Throws `LoadError`, listing the scenes, for an unknown name.
std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
const std::string& CurrentName();

/// The top-level objects in order. The list is live, like `Transform::Children`.
const std::vector<Transform*>& Roots();
/// How many objects the scene holds, active or not.
int ObjectCount();

/// The first object of that name, depth first.
Ref<SceneObject> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
Ref<Component> FindComponent(const TypeInfo& type, Inactive inactive = Inactive::Skip);
/// The first on an active object or, failing that, the first at all.
Ref<Component> FindComponentPreferringActive(const TypeInfo& type);

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (Transform* root : Roots()) {
        if (inactive == Inactive::Skip && !root->GetObject().ActiveSelf()) continue;
        for (Ref<T>& match : root->GetComponentsInChildren<T>(inactive)) found.push_back(std::move(match));
    }
    return found;
}

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    const std::vector<Ref<T>> found = FindComponents<T>(inactive);
    return found.empty() ? Ref<T>() : found.front();
}

}  // namespace Scene
}  // namespace Engine
