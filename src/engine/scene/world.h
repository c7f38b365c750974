#pragma once

#include <string>
#include <vector>

#include "engine/scene/transform.h"

namespace Engine {

/// Owns every object, in the scene or outside it, and keeps the hierarchy. It runs no callbacks.
class World {
public:
    /// A new object below `parent`; without one it is outside the scene. It is not awake yet.
    static SceneObject& NewObject(std::string name, bool isRect, Transform* parent);
    /// A copy of `original` and all below it, outside the scene.
    static SceneObject& Copy(SceneObject& original);

    /// Makes `child` the last child of `parent`, or without one a top-level object in or outside the scene.
    static void Link(Transform& child, Transform* parent, bool inScene);
    static bool IsInScene(const Transform& transform);
    static bool IsKeptAcrossScenes(const SceneObject& object) { return object.keptAcrossScenes; }
    /// The list that holds this transform; it is empty for a top-level object outside the scene.
    static std::vector<Transform*>& SiblingsOf(const Transform& transform);
    static std::vector<Transform*>& Roots();

    /// Frees an object and all below it.
    static void Delete(SceneObject& object);
    static void DeleteAll();

private:
    static void Unlink(Transform& child);
    static void ExpireTree(SceneObject& object);
    static void FreeTree(SceneObject& object);
};

/// Calls `visit` with an object and each one below it, depth first. It must not change the hierarchy.
template <class Visitor>
void ForEachInTree(SceneObject& object, const Visitor& visit) {
    visit(object);
    for (Transform* child : object.GetTransform().Children()) ForEachInTree(child->GetObject(), visit);
}

}  // namespace Engine
