#include "engine/core/number_formatting.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;
constexpr int INTEGER_DIGITS = 19;
constexpr int DEFAULT_DECIMALS = 2;

/// A number as 0.digits times ten to the power of `point`. Zero has no digits and no sign.
struct Digits {
    Digits(bool negative, std::string digits, int point)
        : negative(negative), digits(std::move(digits)), point(point) {
        Tidy();
    }

    int Size() const { return static_cast<int>(digits.size()); }
    char At(int index) const { return index >= 0 && index < Size() ? digits[index] : '0'; }

    void KeepFirst(int count) {
        if (count >= Size()) return;
        const bool roundsUp = At(count) >= '5';
        digits.resize(std::max(count, 0));
        if (roundsUp) {
            while (digits.ends_with('9')) digits.pop_back();
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        Tidy();
    }

    void Tidy() {
        while (digits.ends_with('0')) digits.pop_back();
        if (!digits.empty()) return;
        negative = false;
        point = 0;
    }

    bool negative;
    std::string digits;
    int point;
};

struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

bool EndsGroup(int digitsToTheRight, const NumberFormat& format) {
    const int beyondFirst = digitsToTheRight - format.groupSize;
    if (format.groupSize <= 0 || beyondFirst < 0) return false;
    return beyondFirst == 0 || (format.outerGroupSize > 0 && beyondFirst % format.outerGroupSize == 0);
}

/// Rounds the number to the layout, and writes it without its sign.
std::string RoundAndWrite(Digits& number, const Layout& layout, const NumberFormat& format) {
    number.KeepFirst(number.point + layout.maxDecimals);
    std::string text;
    for (int place = std::max(number.point, layout.minWhole); place > 0; --place) {
        text += number.At(number.point - place);
        if (layout.grouped && EndsGroup(place - 1, format)) text += format.groupSeparator;
    }
    const int decimals = std::max(number.Size() - number.point, layout.minDecimals);
    if (decimals > 0) text += format.decimalSeparator;
    for (int i = 0; i < decimals; ++i) text += number.At(number.point + i);
    return text;
}

std::string Signed(const Digits& number, const std::string& text, const NumberFormat& format) {
    return number.negative ? format.negativeSign + text : text;
}

std::string Plain(Digits number, const Layout& layout, const NumberFormat& format) {
    const std::string text = RoundAndWrite(number, layout, format);
    return Signed(number, text, format);
}

std::string General(Digits number, int precision, const NumberFormat& format) {
    number.KeepFirst(precision);
    const int exponent = number.point - 1;
    const bool scientific = exponent >= precision || exponent < -4;
    if (scientific) number.point = 1;
    const std::string text = Plain(number, {.maxDecimals = number.Size() - number.point}, format);
    return scientific ? fmt::format("{}E{:+03}", text, exponent) : text;
}

std::string Currency(Digits number, int decimals, const NumberFormat& format) {
    const std::string amount = RoundAndWrite(number, {1, decimals, decimals, true}, format);
    std::string text;
    for (const char part :
         number.negative ? format.currencyNegativePattern : format.currencyPositivePattern) {
        text += part == 'n'   ? amount
                : part == '$' ? format.currencySymbol
                : part == '-' ? format.negativeSign
                              : std::string(1, part);
    }
    return text;
}

Layout LayoutOf(std::string_view placeholders) {
    const std::size_t point = std::min(placeholders.find('.'), placeholders.size());
    Layout layout{.minWhole = 0};
    for (const char part : placeholders.substr(0, point)) {
        if (part == ',') layout.grouped = true;
        if (part == '0' || (part == '#' && layout.minWhole > 0)) ++layout.minWhole;
    }
    for (const char part : placeholders.substr(point)) {
        if (part == '0' || part == '#') ++layout.maxDecimals;
        if (part == '0') layout.minDecimals = layout.maxDecimals;
    }
    return layout;
}

std::string Custom(Digits number, std::string_view pattern, const NumberFormat& format) {
    const std::size_t begin = std::min(pattern.find_first_of("#0."), pattern.size());
    const std::size_t end = std::min(pattern.find_first_not_of("#0.,", begin), pattern.size());
    if (begin == end) return std::string(pattern);
    const std::string text = RoundAndWrite(number, LayoutOf(pattern.substr(begin, end - begin)), format);
    return Signed(number, fmt::format("{}{}{}", pattern.substr(0, begin), text, pattern.substr(end)), format);
}

/// A letter and two digits at most.
bool IsStandard(std::string_view pattern) {
    const char letter = static_cast<char>(pattern.front() | ('a' - 'A'));
    return letter >= 'a' && letter <= 'z' && pattern.size() <= 3 &&
           pattern.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

std::string Apply(const Digits& number, int precision, std::string_view pattern, const NumberFormat& format) {
    if (pattern.empty()) return General(number, precision, format);
    if (!IsStandard(pattern)) return Custom(number, pattern, format);

    std::optional<int> count;
    if (pattern.size() > 1) count = std::stoi(std::string(pattern.substr(1)));
    const int decimals = count.value_or(DEFAULT_DECIMALS);
    switch (pattern.front() | ('a' - 'A')) {
        case 'g':
            return General(number, count > 0 ? *count : precision, format);
        case 'f':
            return Plain(number, {1, decimals, decimals, false}, format);
        case 'n':
            return Plain(number, {1, decimals, decimals, true}, format);
        case 'c':
            return Currency(number, count.value_or(format.currencyDecimals), format);
        default:
            throw FormatError(fmt::format("\"{}\" is not a number pattern", pattern));
    }
}

std::string FormatReal(double value, int precision, std::string_view pattern, const NumberFormat& format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? format.negativeSign + "Infinity" : "Infinity";
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), precision - 1);
    const std::string digits = scientific.front() + scientific.substr(2, precision - 1);
    const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
    return Apply({value < 0, digits, exponent + 1}, precision, pattern, format);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern, const NumberFormat& format) {
    return FormatReal(value, DOUBLE_DIGITS, pattern, format);
}

std::string FormatNumber(float value, std::string_view pattern, const NumberFormat& format) {
    return FormatReal(value, FLOAT_DIGITS, pattern, format);
}

std::string FormatNumber(std::int64_t value, std::string_view pattern, const NumberFormat& format) {
    const std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
    return Apply({value < 0, digits, static_cast<int>(digits.size())}, INTEGER_DIGITS, pattern, format);
}

std::string FormatNumber(int value, std::string_view pattern, const NumberFormat& format) {
    return FormatNumber(std::int64_t{value}, pattern, format);
}

}  // namespace Engine
