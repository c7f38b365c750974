#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reflect/type_info.h"

namespace Engine {

/// Enumerators are found from -1 up to this value. Specialise it for a longer enumeration.
template <class E>
inline constexpr int ENUM_LIMIT = 40;

/// The compiler spells the enumerators out in this function's signature, so no list of names can go stale.
template <auto... VALUES>
const char* EnumSignature() {
    return __PRETTY_FUNCTION__;
}

std::vector<TypeInfo::Enumerator> ParseEnumSignature(std::string_view signature, int firstValue);

template <class E>
const std::vector<TypeInfo::Enumerator>& Enumerators() {
    static const auto enumerators = []<int... I>(std::integer_sequence<int, I...>) {
        return ParseEnumSignature(EnumSignature<static_cast<E>(I - 1)...>(), -1);
    }
    (std::make_integer_sequence<int, ENUM_LIMIT<E> + 2>());
    return enumerators;
}

/// The enumerator's name, or the number as text when none has that value.
std::string EnumName(const std::vector<TypeInfo::Enumerator>& enumerators, int value);

template <class E>
requires std::is_enum_v<E> std::string EnumName(E value) {
    return EnumName(Enumerators<E>(), static_cast<int>(value));
}

}  // namespace Engine
