#pragma once

#include <string>

#include "foundation/orvane.h"

// Markers that tell an editing tool how to present a member. They change nothing at run time.

namespace Orvane::EditorTools {

/// On a method that takes an enumerator's number: offer one action for each enumerator.
struct EnumActionAttribute : Attribute {
    explicit EnumActionAttribute(const TypeInfo& enumType) : enumType(&enumType) {}

    const TypeInfo* enumType;
};

/// On an enumeration field: show it as a set of flags.
struct EnumFlagAttribute : Attribute {
    explicit EnumFlagAttribute(std::string enumName = {}) : enumName(std::move(enumName)) {}

    std::string enumName;
};

/// On a property: show it like a field.
struct ExposePropertyAttribute : Attribute {};

}  // namespace Orvane::EditorTools
