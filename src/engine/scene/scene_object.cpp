/*
 * Builds scene objects, holds their components and searches them up or down the tree. The
 * constructor puts the transform first, and later components pass through `Adopt`. Creation, a
 * change of activity and a new component each end in `LifeCycle::Refresh`, which comes after the
 * links are set because callbacks may run inside it. The typed lookups go through `Search`, while
 * the one by `TypeInfo` scans this object alone.
 */
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include "engine/reflect/access.h"
#include "engine/scene/layers.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

SceneObject& CreateInScene(std::string name, bool isRect, const Ref<Transform>& parent) {
    SceneObject& object = World::NewObject(std::move(name), isRect, nullptr);
    World::Link(object.GetTransform(), parent.Get(), true);
    LifeCycle::Refresh(object);
    return object;
}

}  // namespace

void SceneObject::Reflect(Type<SceneObject>& type) {
    type.State("name", &SceneObject::name);
    type.State("tag", &SceneObject::tag);
    type.State("active", &SceneObject::ActiveSelf, &SceneObject::SetActive);
    type.State("activeInHierarchy", &SceneObject::ActiveInHierarchy);
    type.Method("SetActive", &SceneObject::SetActive);
    // Wrapped in a lambda because a pointer to `Destroy` would lose the default delay of 0.
    type.Method(
        "Destroy", +[](SceneObject& self) { self.Destroy(); });
}

SceneObject& SceneObject::Create(std::string name, const Ref<Transform>& parent) {
    return CreateInScene(std::move(name), false, parent);
}

SceneObject& SceneObject::CreateRect(std::string name, const Ref<Transform>& parent) {
    return CreateInScene(std::move(name), true, parent);
}

SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> ownTransform)
    : name(std::move(name)), transform(ownTransform.get()) {
    transform->object = this;
    components.reserve(4);
    components.push_back(std::move(ownTransform));
}

SceneObject::~SceneObject() {
    while (!components.empty()) {  // The transform goes last.
        // Leaves the list before it is destroyed at the end of this pass, so that `components`
        // does not hold a half-destroyed entry.
        const std::unique_ptr<Component> last = std::move(components.back());
        components.pop_back();
        last->StopAllRoutines();
    }
}

RectTransform& SceneObject::GetRect() const {
    auto* rect = dynamic_cast<RectTransform*>(transform);
    if (!rect) throw ValueError(fmt::format("{} is no UI rectangle", Describe()));
    return *rect;
}

std::string SceneObject::Describe() const {
    const Ref<Transform> parent = transform->Parent();
    // For "End" directly under the root "Level", the parent gives "/Level", as a root has an empty
    // prefix, and the result is "/Level/End".
    return fmt::format("{}/{}", parent ? parent->GetObject().Describe() : "", name);
}

void SceneObject::SetActive(bool active) {
    // Setting the value it already has does nothing.
    if (std::exchange(activeSelf, active) != active) LifeCycle::Refresh(*this);
}

void SceneObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= Layers::COUNT)
        throw std::out_of_range(fmt::format("{} is no layer", newLayer));
    layer = newLayer;
}

void SceneObject::Destroy(float delay) {
    LifeCycle::DestroyLater(*this, delay);
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    return Adopt(Engine::Create<Component>(type));
}

Ref<Component> SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& component : components) {
        if (SlotOf(*component).type->IsA(type)) return component.get();
    }
    return {};
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    // Refers to the component and not to its slot, so it stays valid if a callback adds more and
    // the vector reallocates.
    Component& adopted = *components.emplace_back(std::move(component));
    adopted.object = this;
    LifeCycle::Refresh(adopted);
    return adopted;
}

bool SceneObject::Search(Scope scope, Inactive inactive, FunctionRef<bool(Component*)> accept) const {
    for (const auto& component : components) {
        // To collect all matches, `AllIn` passes an `accept` that returns false each time, which
        // keeps the walk going.
        if (accept(component.get())) return true;
    }
    if (scope == Scope::Above && transform->Parent()) {
        return transform->Parent()->GetObject().Search(scope, inactive, accept);
    }
    if (scope == Scope::Below) {
        for (const Transform* child : transform->Children()) {
            const SceneObject& below = child->GetObject();
            // Tests the child's own flag, since `activeInHierarchy` is never true in a template.
            // The object where the search starts is looked at whatever its flag.
            if ((below.activeSelf || inactive == Inactive::Include) && below.Search(scope, inactive, accept))
                return true;
        }
    }
    return false;
}

}  // namespace Engine
