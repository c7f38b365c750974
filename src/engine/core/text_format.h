#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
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
    FormatArgument(float number) : held(number) {}
    FormatArgument(double number) : held(number) {}
    template <std::integral T>
    FormatArgument(T value) {
        if constexpr (std::same_as<T, bool>) {
            held = value ? "True" : "False";
        } else {
            held = static_cast<std::int64_t>(value);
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
    std::variant<std::string, std::int64_t, float, double> held;
};

/// The value's text in the current culture.
std::string ToText(const FormatArgument& value);

std::string JoinText(const auto&... values) {
    return (std::string() + ... + ToText(values));
}

/// Fills a composite format such as "{0} after {1:0.0} s": an index, then optionally a `FormatNumber`
/// pattern.
/// "{{" and "}}" are braces. Throws `FormatError` for a broken format or a missing argument.
std::string FormatText(const NumberFormat& numbers, std::string_view format,
                       std::initializer_list<FormatArgument> arguments);

/// The same in the current culture.
std::string FormatText(std::string_view format, const auto&... arguments) {
    return FormatText(NumberFormat::Current(), format, {FormatArgument(arguments)...});
}

}  // namespace Engine
