/*
 * Owns the objects in one list and keeps the hierarchy as raw pointers between their transforms. A
 * transform sits in its parent's children, in the scene's roots, or, at the top level outside the
 * scene, in no list. Link and Unlink both find that list through SiblingsOf, which reads the
 * current parent and scene flag. Copying first builds the whole tree and then fills in the fields,
 * while deletion unlinks, expires and finally frees a whole tree.
 */
#include "engine/scene/world.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/class_wide.h"
#include "engine/reflect/access.h"
#include "engine/scene/rect_transform.h"

namespace Engine {
namespace {

struct Objects {
    std::list<std::unique_ptr<SceneObject>> all;
    std::vector<Transform*> roots;
    // Stays empty; it lets SiblingsOf return a reference for objects that are in no list.
    std::vector<Transform*> none;
};

ClassWide<Objects> objects;

/// Builds a copy in two passes, so that every reference can find its target's twin.
class Copier {
public:
    void CopyStructure(SceneObject& original, SceneObject& copy) {
        copy.tag = original.tag;
        copy.SetLayer(original.Layer());
        copy.SetActive(original.ActiveSelf());
        twins.push_back({&original, &copy});
        for (const auto& component : original.Components()) {
            const TypeInfo* type = FindTypeInfo(typeid(*component));
            if (!type)
                throw std::logic_error(fmt::format("Cannot copy the unregistered {}", component->Describe()));
            // A new object already has its transform, so that one is paired with the original's
            // and not added again.
            const bool isTransform = component.get() == &original.GetTransform();
            Component& twin = isTransform ? copy.GetTransform() : copy.AddComponent(*type);
            twins.push_back({component.get(), &twin});
            // Casting to void pointer yields the address of the complete object, which can differ
            // from that of its Component base.
            components.push_back({type, dynamic_cast<void*>(component.get()), dynamic_cast<void*>(&twin)});
        }
        for (Transform* child : original.GetTransform().Children()) {
            CopyStructure(child->GetObject(), NewTwin(child->GetObject(), &copy.GetTransform()));
        }
    }

    void CopyFields() {
        // The lookup below is a binary search, so the pairs must be complete and sorted by
        // original before a field is copied.
        std::ranges::sort(twins, {}, &Twins::original);
        const auto remap = [this](Object* object) {
            const auto found = std::ranges::lower_bound(twins, object, {}, &Twins::original);
            // A reference to something outside the copied tree has no twin and keeps its target.
            return found != twins.end() && found->original == object ? found->copy : object;
        };
        for (const auto& [type, original, copy] : components) type->codec->Copy(copy, original, remap);
    }

    static SceneObject& NewTwin(SceneObject& original, Transform* parent) {
        return World::NewObject(original.name, typeid(original.GetTransform()) == typeid(RectTransform),
                                parent);
    }

private:
    struct Twins {
        Object* original;
        Object* copy;
    };
    struct ComponentTwins {
        const TypeInfo* type;
        void* original;
        void* copy;
    };

    std::vector<Twins> twins;
    std::vector<ComponentTwins> components;
};

}  // namespace

SceneObject& World::NewObject(std::string name, bool isRect, Transform* parent) {
    auto transform = isRect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    SceneObject& object = *objects->all.emplace_back(new SceneObject(std::move(name), std::move(transform)));
    // List iterators stay valid while other elements come and go, so FreeTree can erase the object
    // without a search.
    object.place = std::prev(objects->all.end());
    if (parent) Link(object.GetTransform(), parent, false);
    return object;
}

SceneObject& World::Copy(SceneObject& original) {
    SceneObject& copy = Copier::NewTwin(original, nullptr);
    try {
        Copier copier;
        copier.CopyStructure(original, copy);
        copier.CopyFields();
    } catch (...) {
        // The twins made so far are already linked below the copy, so this frees them too.
        Delete(copy);
        throw;
    }
    return copy;
}

void World::Link(Transform& child, Transform* parent, bool inScene) {
    // Has to come before the parent and the flag change, since the old list is found through them.
    Unlink(child);
    child.parent = parent;
    // Only a top-level object carries the flag; one below a parent takes its answer from the root.
    child.GetObject().inScene = !parent && inScene;
    if (parent || inScene) SiblingsOf(child).push_back(&child);
    child.MarkMoved();
    child.FollowParent();
}

bool World::IsInScene(const Transform& transform) {
    return transform.parent ? IsInScene(*transform.parent) : transform.GetObject().inScene;
}

std::vector<Transform*>& World::SiblingsOf(const Transform& transform) {
    if (transform.parent) return transform.parent->children;
    return transform.GetObject().inScene ? objects->roots : objects->none;
}

std::vector<Transform*>& World::Roots() {
    return objects->roots;
}

void World::Delete(SceneObject& object) {
    Unlink(object.GetTransform());
    // The whole tree expires before the first object is freed, so no destructor runs while part of
    // the tree is still unexpired.
    ExpireTree(object);
    FreeTree(object);
}

void World::DeleteAll() {
    while (!objects->all.empty()) {
        // Starting from the top frees each tree as a whole. The list is read anew each round
        // because Delete may remove many entries.
        Transform* top = &objects->all.back()->GetTransform();
        while (top->parent) top = top->parent;
        Delete(top->GetObject());
    }
}

void World::Unlink(Transform& child) {
    std::vector<Transform*>& siblings = SiblingsOf(child);
    const auto found = std::find(siblings.rbegin(), siblings.rend(), &child);
    // The base of a reverse iterator lies one past its element, hence the step back. A transform
    // in no list is left alone.
    if (found != siblings.rend()) siblings.erase(std::prev(found.base()));
}

void World::ExpireTree(SceneObject& object) {
    ForEachInTree(object, [](SceneObject& each) {
        each.Expire();
        for (const auto& component : each.components) component->Expire();
    });
}

void World::FreeTree(SceneObject& object) {
    // Taking the list out first leaves the object without pointers to the children being freed.
    // The last erase destroys the object itself, so it must not be used afterwards.
    for (Transform* child : std::exchange(object.transform->children, {})) FreeTree(child->GetObject());
    objects->all.erase(object.place);
}

}  // namespace Engine
