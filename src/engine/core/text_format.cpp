#include "engine/core/text_format.h"

#include <fmt/format.h>

#include "engine/core/number_parsing.h"

namespace Engine {
namespace {

/// `item` is what stands between the braces.
std::string FormatItem(std::string_view item, std::initializer_list<FormatArgument> arguments,
                       const NumberFormat& numbers) {
    const std::size_t colon = item.find(':');
    const int index = TryParseInt(item.substr(0, colon), {}).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) {
        throw FormatError(fmt::format("{{{}}} names no argument", item));
    }
    return arguments.begin()[index].Format(colon == item.npos ? "" : item.substr(colon + 1), numbers);
}

}  // namespace

std::string FormatArgument::Format(std::string_view pattern, const NumberFormat& numbers) const {
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_arithmetic_v<T>) {
                return FormatNumber(value, pattern, numbers);
            } else {
                return value;
            }
        },
        held);
}

std::string ToText(const FormatArgument& value) {
    return value.Format({}, NumberFormat::Current());
}

std::string FormatText(const NumberFormat& numbers, std::string_view format,
                       std::initializer_list<FormatArgument> arguments) {
    std::string text;
    for (std::string_view rest = format; !rest.empty();) {
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
        } else if (rest.front() != '{' && rest.front() != '}') {
            text += rest.front();
            rest.remove_prefix(1);
        } else {
            const std::size_t close = rest.find('}');
            if (close == 0 || close == rest.npos)
                throw FormatError(fmt::format("\"{}\" has a lone brace", format));
            text += FormatItem(rest.substr(1, close - 1), arguments, numbers);
            rest.remove_prefix(close + 1);
        }
    }
    return text;
}

}  // namespace Engine
