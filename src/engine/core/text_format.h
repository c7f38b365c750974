#pragma once

#include <concepts>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/number_formatting.h"

namespace Engine {

/// Any value that has a text form: a number, a text, a bool ("True"), what has a `ToString`, or an absent
/// value, whose text is empty. For an enumerator, pass its `EnumName`.
class FormatArgument {
public:
    FormatArgument(std::nullptr_t) {}
    FormatArgument(std::nullopt_t) {}
    FormatArgument(const char* text) : held(text ? text : "") {}
    FormatArgument(std::string_view text) : held(std::string(text)) {}
    FormatArgument(std::string text) : held(std::move(text)) {}
    FormatArgument(char letter) : held(std::string(1, letter)) {}
    FormatArgument(char8_t letter) : held(std::string(1, static_cast<char>(letter))) {}
    /// A character of the wider kinds is written in UTF-8. A code that is no character, such as a lone
    /// surrogate, is written as the replacement character.
    FormatArgument(char32_t character);
    FormatArgument(char16_t character) : FormatArgument(static_cast<char32_t>(character)) {}
    FormatArgument(wchar_t character) : FormatArgument(static_cast<char32_t>(character)) {}
    FormatArgument(float number) : held(number) {}
    FormatArgument(double number) : held(number) {}
    template <std::integral T>
    FormatArgument(T value) {
        if constexpr (std::same_as<T, bool>) {
            held = value ? "True" : "False";
        } else if constexpr (std::in_range<int>(std::numeric_limits<T>::min()) &&
                             std::in_range<int>(std::numeric_limits<T>::max())) {
            held = static_cast<int>(value);  // So that its hexadecimal form has 32 bits.
        } else if constexpr (std::in_range<std::int64_t>(std::numeric_limits<T>::max())) {
            held = static_cast<std::int64_t>(value);
        } else {
            held = static_cast<std::uint64_t>(value);
        }
    }
    template <class T, class = decltype(std::declval<const T&>().ToString())>
    FormatArgument(const T& value) : held(value.ToString()) {}
    template <class T>
    FormatArgument(const std::optional<T>& value) {
        if (value) *this = FormatArgument(*value);
    }

    /// Only a number heeds the pattern.
    std::string Format(std::string_view pattern, const NumberFormat& numbers) const;

private:
    std::variant<std::string, int, std::int64_t, std::uint64_t, float, double> held;
};

/// The value's text in the current culture.
std::string ToText(const FormatArgument& value);

std::string JoinText(const auto&... values) {
    return (std::string() + ... + ToText(values));
}

/// Fills a composite format such as "{0} after {1,6:0.0} s": an index, optionally a width after a comma
/// (a negative one pads on the right), then optionally a `FormatNumber` pattern after a colon.
/// "{{" and "}}" are braces. Throws `FormatError` for a broken format or a missing argument.
std::string FormatText(const NumberFormat& numbers, std::string_view format,
                       std::initializer_list<FormatArgument> arguments);

/// The same in the current culture.
std::string FormatText(std::string_view format, const auto&... arguments) {
    return FormatText(NumberFormat::Current(), format, {FormatArgument(arguments)...});
}

/// As `FormatText`, but an item that cannot be filled stays as written, and so does a lone brace. For a
/// message that must be shown whatever its format.
std::string FormatTextLeniently(const NumberFormat& numbers, std::string_view format,
                                std::initializer_list<FormatArgument> arguments);

/// The same in the current culture.
std::string FormatTextLeniently(std::string_view format, const auto&... arguments) {
    return FormatTextLeniently(NumberFormat::Current(), format, {FormatArgument(arguments)...});
}

}  // namespace Engine
