#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/type.h"

namespace Engine {

enum class Module { Engine, Toolkit, Game, Samples };

/// The types that can be found by name in this run. Each library adds its own in its `RegisterTypes`.
namespace Registry {

void Add(Module module, const TypeInfo& type);

template <class... T>
void Add(Module module) {
    (Add(module, TypeOf<T>()), ...);
}

/// The type with this dotted name, or else the only one whose name ends in it. Null when there is none.
const TypeInfo* Find(std::string_view name);
/// As `Find`, but throws `ValueError` for an unknown or ambiguous name.
const TypeInfo& Get(std::string_view name);

// Both in the order of registration.
std::vector<const TypeInfo*> TypesOf(Module module);
std::vector<const TypeInfo*> TypesDerivedFrom(const TypeInfo& base);

}  // namespace Registry
}  // namespace Engine
