/*
 * Collects the marked static functions of the registered types and wraps each in a MethodCall that
 * is ready to invoke. GetMethods takes the assemblies in turn, gets their methods as pointers, and
 * appends one call for each. A caller may change the prepared arguments before Invoke passes them
 * on.
 */
#include "foundation/cheats/methods.h"

#include <algorithm>

#include "engine/reflect/registry.h"

namespace Orvane::DebugTools {
namespace {

Value DefaultOf(const TypeInfo& type) {
    switch (type.kind) {
        case TypeKind::Bool:
            return false;
        case TypeKind::Integer:
        case TypeKind::Enum:
            return 0;
        case TypeKind::Real:
            return 0.0;
        default:
            return {};
    }
}

// Maps the two known assembly names to registry modules; another name gives an empty list, not an
// error.
std::vector<const TypeInfo*> TypesOfAssembly(std::string_view name) {
    if (name == "Tollan") return Registry::TypesOf(Module::Game);
    if (name == "Orvane") return Registry::TypesOf(Module::Toolkit);
    return {};
}

}  // namespace

MethodCall::MethodCall(const MethodInfo& method) : Method(&method) {
    // One value for each parameter, in order, so a fresh call passes the count check in Invoke.
    // `parameter()` resolves the lazy type.
    for (const LazyType parameter : method.parameters) ParameterValues.push_back(DefaultOf(parameter()));
}

void MethodCall::Invoke() const {
    // `ParameterValues` is public and may have been resized since construction.
    if (ParameterValues.size() != Method->parameters.size()) {
        throw ValueError("wrong number of arguments for " + Method->name);
    }
    // There is no object to pass, as GetMethodsWithAssembly picks static functions only.
    Method->call(nullptr, ParameterValues, {});
}

std::vector<MethodCall> Methods::GetMethods(bool onlyWithoutParameters) {
    std::vector<MethodCall> calls;
    for (const std::string_view assembly : m_Assemblies) {
        AddMethods(calls, GetMethodsWithAssembly(assembly, m_NamespacesToExclude));
    }
    if (onlyWithoutParameters) {
        // The constructor adds one value per parameter, so an empty list means a function without
        // any.
        std::erase_if(calls, [](const MethodCall& call) { return !call.ParameterValues.empty(); });
    }
    return calls;
}

std::vector<const MethodInfo*> Methods::GetMethodsWithAssembly(
    std::string_view assemblyName, std::span<const std::string_view> namespacesToExclude) {
    std::vector<const MethodInfo*> cheats;
    for (const TypeInfo* type : TypesOfAssembly(assemblyName)) {
        const auto startsName = [&](std::string_view prefix) { return type->name.starts_with(prefix); };
        // A plain prefix test on the full type name, which skips all methods of a type that
        // matches.
        if (std::ranges::any_of(namespacesToExclude, startsName)) continue;
        for (const MethodInfo& method : type->methods) {
            // Looking for the base marker finds the derived kinds too. The pointers refer to the
            // registered type's own list, which must stay in place while they are used.
            if (method.isStatic && method.FindAttribute<CheatAttributeBase>()) cheats.push_back(&method);
        }
    }
    return cheats;
}

void Methods::AddMethods(std::vector<MethodCall>& list, std::span<const MethodInfo* const> functions) {
    for (const MethodInfo* function : functions) list.emplace_back(*function);
}

}  // namespace Orvane::DebugTools
