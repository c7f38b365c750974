#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "foundation/cheats/cheat_attributes.h"

namespace Orvane::DebugTools {

/// One discovered cheat. Its marker is `Method->FindAttribute<CheatAttributeBase>()`.
struct MethodCall {
    explicit MethodCall(const MethodInfo& method);

    /// Calls the function with `ParameterValues`.
    void Invoke() const;

    const MethodInfo* Method;
    Value::List ParameterValues;  ///< At first zero or false for a plain value, and null for anything else.
};

/// Finds the marked static functions among the registered types.
namespace Methods {

inline constexpr std::string_view m_Assemblies[] = {"Tollan", "Orvane"};
inline constexpr std::string_view m_NamespacesToExclude[] = {"Orvane.GameTemplate.Snippets"};

/// The game's cheats and then the toolkit's, each in the order of registration.
std::vector<MethodCall> GetMethods(bool onlyWithoutParameters);

/// Leaves out the types whose name starts with one of `namespacesToExclude`. An unknown module has no cheats.
std::vector<const MethodInfo*> GetMethodsWithAssembly(std::string_view assemblyName,
                                                      std::span<const std::string_view> namespacesToExclude);

void AddMethods(std::vector<MethodCall>& list, std::span<const MethodInfo* const> functions);

}  // namespace Methods
}  // namespace Orvane::DebugTools
