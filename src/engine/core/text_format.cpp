/*
 * Fills composite formats. `Compose` walks the format from the left, copies plain characters and
 * hands what stands between two braces to `FormatItem`, which picks the argument, lets it write
 * itself and has `Aligned` pad the result. Trouble travels as `FormatError`: the strict entry
 * point lets it out to the caller, while the lenient one catches it item by item and copies the
 * item's own source text instead.
 */
#include "engine/core/text_format.h"

#include <fmt/format.h>

#include "engine/core/number_parsing.h"
#include "engine/core/utf8.h"

namespace Engine {
namespace {

/// Wider items would only be a mistake, and could exhaust the memory.
constexpr int MAX_WIDTH = 999999;

constexpr char32_t LAST_CHARACTER = U'\U0010FFFF';
constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

std::string Aligned(std::string text, std::string_view item, std::string_view alignment) {
    const std::optional<int> width = TryParseInt(alignment, {});
    // The range is checked before `std::abs` is taken, which has no valid result for the smallest
    // int.
    if (!width || *width < -MAX_WIDTH || *width > MAX_WIDTH)
        throw FormatError(fmt::format("{{{}}} has no width that can be used", item));
    // Width counts code points, not bytes: "é" as one code point takes two bytes in UTF-8 but
    // fills one place.
    const std::size_t length = Utf8::Decode(text).size();
    const std::size_t wanted = static_cast<std::size_t>(std::abs(*width));
    if (length >= wanted) return text;
    const std::string padding(wanted - length, ' ');
    return *width < 0 ? text + padding : padding + text;
}

/// `item` is what stands between the braces.
std::string FormatItem(std::string_view item, std::initializer_list<FormatArgument> arguments,
                       const NumberFormat& numbers) {
    // The colon is looked for first, so that a comma in the pattern is not taken for a width:
    // "0:#,0" splits into placement "0" and pattern "#,0".
    const std::size_t colon = item.find(':');
    const std::string_view placement = item.substr(0, colon);
    const std::size_t comma = placement.find(',');
    // An index that cannot be read becomes -1 and so fails the same range check as one that is too
    // large.
    const int index = TryParseInt(placement.substr(0, comma), {}).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) {
        throw FormatError(fmt::format("{{{}}} names no argument", item));
    }
    std::string text =
        arguments.begin()[index].Format(colon == item.npos ? "" : item.substr(colon + 1), numbers);
    return comma == placement.npos ? text : Aligned(std::move(text), item, placement.substr(comma + 1));
}

/// With `lenient`, what cannot be filled is copied as it stands instead of throwing.
std::string Compose(const NumberFormat& numbers, std::string_view format,
                    std::initializer_list<FormatArgument> arguments, bool lenient) {
    std::string text;
    for (std::string_view rest = format; !rest.empty();) {
        // Doubled braces must be tested before items. "{{0}}" thus becomes "{", "0" and "}", and
        // no argument is looked up.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        if (rest.front() != '{' && rest.front() != '}') {
            text += rest.front();
            rest.remove_prefix(1);
            continue;
        }
        // An item ends at the first closing brace, so a pattern cannot contain one. A position of
        // 0 means that `rest` itself starts with a single closing brace.
        const std::size_t close = rest.find('}');
        if (close == 0 || close == rest.npos) {
            if (!lenient) throw FormatError(fmt::format("\"{}\" has a lone brace", format));
            const std::size_t brace = close == 0 ? 1 : rest.size();  // An unclosed item runs to the end.
            text += rest.substr(0, brace);
            rest.remove_prefix(brace);
            continue;
        }
        try {
            // The item's text is appended once it is complete, so a throw leaves no half-written
            // item before the source text that the lenient branch adds.
            text += FormatItem(rest.substr(1, close - 1), arguments, numbers);
        } catch (const FormatError&) {
            if (!lenient) throw;
            text += rest.substr(0, close + 1);
        }
        rest.remove_prefix(close + 1);
    }
    return text;
}

}  // namespace

FormatArgument::FormatArgument(char32_t character) {
    // Codes past the last character are replaced here, before `Encode` casts them to a signed
    // type. Lone surrogates are below that limit and pass through; `Encode` replaces them.
    const char32_t written = character <= LAST_CHARACTER ? character : REPLACEMENT_CHARACTER;
    held = Utf8::Encode(std::u32string_view(&written, 1));
}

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
    return Compose(numbers, format, arguments, false);
}

std::string FormatTextLeniently(const NumberFormat& numbers, std::string_view format,
                                std::initializer_list<FormatArgument> arguments) {
    return Compose(numbers, format, arguments, true);
}

}  // namespace Engine
