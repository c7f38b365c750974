/*
 * Turns a textual reference into an object or a component. A leading `#` means a path searched
 * outward from `origin`, anything else names a template, and a type after a colon replaces the one
 * the caller expects. A reference that leads nowhere throws `ValueError`.
 */
#include <fmt/format.h>

#include "engine/reflect/registry.h"
#include "engine/scene/resources.h"
#include "engine/scene/template_store.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// Breadth first, so that the shallowest match wins. Each name of the path may lie at any depth below the
/// last.
Transform* FindIn(std::vector<Transform*> queue, std::string_view path) {
    const std::size_t slash = path.find('/');
    // Goes by index, as the insert below can reallocate the queue.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Transform* candidate = queue[i];
        if (candidate->GetObject().name == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return candidate;
            // For "A/B", an A with no B below it does not end the search; a later A still gets its
            // turn.
            if (Transform* found = FindIn(candidate->Children(), path.substr(slash + 1))) return found;
        }
        queue.insert(queue.end(), candidate->Children().begin(), candidate->Children().end());
    }
    return nullptr;
}

}  // namespace

Ref<Object> SceneResolver::FindObject(const std::string& reference, const TypeInfo& type) const {
    // "#Door/Lamp:Light" gives the name "#Door/Lamp" and the type "Light".
    const std::size_t colon = reference.find(':');
    const std::string name = reference.substr(0, colon);
    const TypeInfo& wanted = colon == std::string::npos ? type : Registry::Get(reference.substr(colon + 1));

    const Ref<SceneObject> object =
        name.starts_with('#') ? FindNearest(name.substr(1)) : TemplateStore::Get(name);
    if (!object) throw ValueError(fmt::format("there is no object \"{}\"", name));
    if (TypeOf<SceneObject>().IsA(wanted)) return object;
    if (const Ref<Component> component = object->GetComponent(wanted)) return component;
    throw ValueError(fmt::format("{} has no {}", object->Describe(), wanted.name));
}

Ref<SceneObject> SceneResolver::FindNearest(std::string_view path) const {
    Transform* found = path.empty() ? origin.Get() : nullptr;
    // Widens by one parent at a time, so a match near `origin` beats a far one; `roots` comes
    // last.
    for (Ref<Transform> scope = origin; scope && !found; scope = scope->Parent())
        found = FindIn({scope.Get()}, path);
    if (!found && roots) found = FindIn(*roots, path);
    return found ? &found->GetObject() : nullptr;
}

}  // namespace Engine
