/*
 * Copies the whole object even when given a single component, and returns that component's
 * counterpart in the copy. Linking and placing come before the refresh, so that the first
 * callbacks already see the parent and pose.
 */
#include "engine/scene/instantiate.h"

#include <algorithm>

#include "engine/scene/life_cycle.h"
#include "engine/scene/world.h"

namespace Engine {

Object& CopyIntoScene(Object& original, const Ref<Transform>& parent,
                      const std::optional<Placement>& placement) {
    auto* component = dynamic_cast<Component*>(&original);
    SceneObject& source = component ? component->GetObject() : dynamic_cast<SceneObject&>(original);
    SceneObject& copy = World::Copy(source);

    Object* result = &copy;
    if (component) {
        // The counterpart is found by place: the component at index 2 of the source is index 2 of
        // the copy.
        const auto& siblings = source.Components();
        const auto index =
            std::ranges::find(siblings, component, &std::unique_ptr<Component>::get) - siblings.begin();
        result = copy.Components()[index].get();
    }

    World::Link(copy.GetTransform(), parent.Get(), true);
    if (placement) {
        copy.GetTransform().SetPosition(placement->position);
        copy.GetTransform().SetRotation(placement->rotation);
    }
    LifeCycle::Refresh(copy);
    return *result;
}

}  // namespace Engine
