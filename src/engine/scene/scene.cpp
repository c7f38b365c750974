/*
 * Searches and counts the objects under the world's top-level list. Lookups by name and by type
 * share one depth-first walk, which stops at the first match. Without a match they give an empty
 * `Ref`.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"

namespace Engine::Scene {
namespace {

template <class Predicate>
SceneObject* FirstObject(const std::vector<Transform*>& trees, Inactive inactive, const Predicate& matches) {
    for (Transform* tree : trees) {
        SceneObject& object = tree->GetObject();
        // Leaves out everything below an inactive object too, even children whose own flag is set.
        if (inactive == Inactive::Skip && !object.ActiveSelf()) continue;
        if (matches(object)) return &object;
        if (SceneObject* below = FirstObject(tree->Children(), inactive, matches)) return below;
    }
    return nullptr;
}

}  // namespace

const std::vector<Transform*>& Roots() {
    return World::Roots();
}

int ObjectCount() {
    int count = 0;
    for (Transform* root : Roots()) ForEachInTree(root->GetObject(), [&](SceneObject&) { ++count; });
    return count;
}

Ref<SceneObject> FindObject(std::string_view name, Inactive inactive) {
    return FirstObject(Roots(), inactive, [&](const SceneObject& object) { return object.name == name; });
}

Ref<Component> FindComponent(const TypeInfo& type, Inactive inactive) {
    Ref<Component> found;
    // The walk's result is ignored: the predicate leaves the matching component in `found`, and a
    // failed try leaves it empty.
    FirstObject(Roots(), inactive,
                [&](const SceneObject& object) { return bool(found = object.GetComponent(type)); });
    return found;
}

Ref<Component> FindComponentPreferringActive(const TypeInfo& type) {
    const Ref<Component> active = FindComponent(type);
    return active ? active : FindComponent(type, Inactive::Include);
}

}  // namespace Engine::Scene
