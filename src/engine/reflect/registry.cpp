/*
 * Keeps type descriptions so that they can be found by full or shortened dotted name. `Add` files
 * a type twice: under the last part of its name for lookup, and in a list that preserves the order
 * of registration. `Find` and `Get` share `Candidates` and differ in how they treat anything but a
 * single match. Pointers are stored, so a registered description must stay alive.
 */
#include "engine/reflect/registry.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "engine/core/class_wide.h"

namespace Engine::Registry {
namespace {

struct Types {
    std::vector<std::pair<Module, const TypeInfo*>> inOrder;
    // The keys are views that do not own their text, so a type's name must not change once it is
    // added.
    std::unordered_map<std::string_view, std::vector<const TypeInfo*>> byShortName;
};

ClassWide<Types> types;

/// The type of exactly that name if there is one, or else all whose name ends in it.
std::vector<const TypeInfo*> Candidates(std::string_view name) {
    // Without a dot, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    const auto found = types->byShortName.find(name.substr(name.rfind('.') + 1));
    if (found == types->byShortName.end()) return {};
    std::vector<const TypeInfo*> candidates;
    for (const TypeInfo* type : found->second) {
        if (type->name == name) return {type};
        // The added dot makes the match start at a whole part: "e.Trap" does not find "Game.Trap".
        if (type->name.ends_with(fmt::format(".{}", name))) candidates.push_back(type);
    }
    return candidates;
}

}  // namespace

void Add(Module module, const TypeInfo& type) {
    std::vector<const TypeInfo*>& namesakes = types->byShortName[type.ShortName()];
    for (const TypeInfo* other : namesakes) {
        // Adding the same description again changes nothing, so the first module and position
        // stand.
        if (other == &type) return;
        if (other->name == type.name)
            throw std::logic_error(fmt::format("Two types are named {}", type.name));
    }
    namesakes.push_back(&type);
    types->inOrder.emplace_back(module, &type);
}

const TypeInfo* Find(std::string_view name) {
    const std::vector<const TypeInfo*> candidates = Candidates(name);
    // An ambiguous name gives null just as an unknown one does; `Get` tells them apart.
    return candidates.size() == 1 ? candidates.front() : nullptr;
}

const TypeInfo& Get(std::string_view name) {
    const std::vector<const TypeInfo*> candidates = Candidates(name);
    if (candidates.empty()) throw ValueError(fmt::format("unknown type \"{}\"", name));
    if (candidates.size() > 1) {
        throw ValueError(
            fmt::format("\"{}\" could be {} or {}", name, candidates[0]->name, candidates[1]->name));
    }
    return *candidates.front();
}

std::vector<const TypeInfo*> TypesOf(Module module) {
    std::vector<const TypeInfo*> found;
    for (const auto& [owner, type] : types->inOrder) {
        if (owner == module) found.push_back(type);
    }
    return found;
}

std::vector<const TypeInfo*> TypesDerivedFrom(const TypeInfo& base) {
    std::vector<const TypeInfo*> found;
    for (const auto& [owner, type] : types->inOrder) {
        if (type != &base && type->IsA(base)) found.push_back(type);
    }
    return found;
}

}  // namespace Engine::Registry
