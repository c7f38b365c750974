/*
 * Turns a number into decimal digits with a decimal exponent, rounds those digits as text, and
 * lays them out by a pattern and a culture. Reals come in through scientific notation at a fixed
 * precision, integers through their own decimal digits, and `Apply` then picks a writer by the
 * pattern. NaN, infinities, the shortest form of a real and the hexadecimal form of an integer
 * branch off before it. The writers look at the sign only after rounding, so a negative value that
 * rounds to zero loses its minus.
 */
#include "engine/core/number_formatting.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

// Significant digits a real is cut to before any pattern but "R" is applied; decimals asked for
// beyond them come out as zeros.
constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;
constexpr int INTEGER_DIGITS = 20;  // Enough for any 64-bit integer.
constexpr int DEFAULT_DECIMALS = 2;
constexpr int SCIENTIFIC_DECIMALS = 6;

/// A number as 0.digits times ten to the power of `point`. Zero has no digits and no sign.
struct Digits {
    Digits(bool negative, std::string digits, int point)
        : negative(negative), digits(std::move(digits)), point(point) {
        Tidy();
    }

    int Size() const { return static_cast<int>(digits.size()); }
    // Places outside the stored digits read as '0'. That supplies the trailing zeros `Tidy`
    // removed and, for a negative index, the padding on the left.
    char At(int index) const { return index >= 0 && index < Size() ? digits[index] : '0'; }

    // Rounds by the first dropped digit alone. A count of 0 can still round up: 0.7 is "7" with
    // point 0 and becomes "1" with point 1. A negative count reads '0' there, so the number
    // becomes zero.
    void KeepFirst(int count) {
        if (count >= Size()) return;
        const bool roundsUp = At(count) >= '5';
        digits.resize(std::max(count, 0));
        if (roundsUp) {
            while (digits.ends_with('9')) digits.pop_back();
            // No digit is left to take the carry, so it becomes a new leading one: 9.99 kept to
            // two digits goes from "999" with point 1 to "1" with point 2, which is 10.
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        Tidy();
    }

    // Callers count on this form: `Size() - point` is the number of decimals really needed, and an
    // empty `digits` means zero. 1500 is kept as "15" with point 4.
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

// What `RoundAndWrite` must produce. A `minWhole` of 0 lets 0.5 be written as ".5".
struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

// Tells whether a separator follows a digit that has this many whole digits to its right. With
// sizes 3 and 2 that holds for 3, 5 and 7, which gives 1,23,45,678. An outer size of 0 leaves just
// the first separator.
bool EndsGroup(int digitsToTheRight, const NumberFormat& format) {
    const int beyondFirst = digitsToTheRight - format.groupSize;
    if (format.groupSize <= 0 || beyondFirst < 0) return false;
    return beyondFirst == 0 || (format.outerGroupSize > 0 && beyondFirst % format.outerGroupSize == 0);
}

/// Rounds the number to the layout, and writes it without its sign.
std::string RoundAndWrite(Digits& number, const Layout& layout, const NumberFormat& format) {
    // The first `point` digits are the whole part, so this keeps them and `maxDecimals` more. It
    // must come first, because a carry can move `point`, which both loops below read.
    number.KeepFirst(number.point + layout.maxDecimals);
    std::string text;
    // Starting at `minWhole` when that is larger pads with zeros: 7 with a minimum of 3 reads the
    // indexes -2, -1 and 0 and gives 007.
    for (int place = std::max(number.point, layout.minWhole); place > 0; --place) {
        text += number.At(number.point - place);
        if (layout.grouped && EndsGroup(place - 1, format)) text += format.groupSeparator;
    }
    // For 1500, stored as "15" with point 4, the difference is negative and `minDecimals` wins.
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
    // Judged after rounding, since a carry can raise the exponent. With a precision of 15, 1e15 is
    // written as 1E+15; 0.0001 stays plain and 0.00001 becomes 1E-05.
    const bool scientific = exponent >= precision || exponent < -4;
    if (scientific) number.point = 1;
    // This `maxDecimals` covers just the digits that are left, so `Plain` does not round a second
    // time.
    const std::string text = Plain(number, {.maxDecimals = number.Size() - number.point}, format);
    return scientific ? fmt::format("{}E{:+03}", text, exponent) : text;
}

/// "1.23E+004": one digit before the point and at least three in the exponent.
std::string Scientific(Digits number, int decimals, char letter, const NumberFormat& format) {
    number.KeepFirst(decimals + 1);
    // Zero has point 0, which would otherwise show as an exponent of -1.
    const int exponent = number.Size() > 0 ? number.point - 1 : 0;
    number.point = 1;
    const std::string text = Plain(number, {1, decimals, decimals, false}, format);
    return fmt::format("{}{}{}{:03}", text, letter, exponent < 0 ? '-' : '+', std::abs(exponent));
}

/// The sign follows after a blank in every culture, as in the invariant one.
std::string Percent(Digits number, int decimals, const NumberFormat& format) {
    // Moving the point multiplies by 100 without arithmetic: 0.125 goes from point 0 to point 2
    // and reads 12.50 %. Zero is left alone, as a point of 2 would write it as 00.
    if (number.Size() > 0) number.point += 2;
    const std::string text = RoundAndWrite(number, {1, decimals, decimals, true}, format);
    return Signed(number, text + " %", format);
}

// Rounding comes before the choice of pattern, so -0.001 with two decimals takes the positive one.
// With the default format, -1234.5 becomes (¤1,234.50).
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

// Reads "#,0.0#" as at least one whole digit, one or two decimals, and groups.
Layout LayoutOf(std::string_view placeholders) {
    const std::size_t point = std::min(placeholders.find('.'), placeholders.size());
    Layout layout{.minWhole = 0};
    for (const char part : placeholders.substr(0, point)) {
        if (part == ',') layout.grouped = true;
        // A '#' after a '0' counts as required too, so "0##" asks for three whole digits.
        if (part == '0' || (part == '#' && layout.minWhole > 0)) ++layout.minWhole;
    }
    for (const char part : placeholders.substr(point)) {
        if (part == '0' || part == '#') ++layout.maxDecimals;
        // A '0' makes the decimal places before it required as well: ".#0" always writes two.
        if (part == '0') layout.minDecimals = layout.maxDecimals;
    }
    return layout;
}

// Formats by the first run of placeholders and copies the text around it. The sign goes before all
// of that, so -5 with "$0" gives -$5. A pattern without placeholders is returned as it is, without
// the number.
std::string Custom(Digits number, std::string_view pattern, const NumberFormat& format) {
    const std::size_t begin = std::min(pattern.find_first_of("#0."), pattern.size());
    const std::size_t end = std::min(pattern.find_first_not_of("#0.,", begin), pattern.size());
    if (begin == end) return std::string(pattern);
    const std::string text = RoundAndWrite(number, LayoutOf(pattern.substr(begin, end - begin)), format);
    return Signed(number, fmt::format("{}{}{}", pattern.substr(0, begin), text, pattern.substr(end)), format);
}

/// A letter and two digits at most.
bool IsStandard(std::string_view pattern) {
    // Sets the one bit by which ASCII capitals and small letters differ. `front()` needs a pattern
    // that is not empty, which both callers check first.
    const char letter = static_cast<char>(pattern.front() | ('a' - 'A'));
    return letter >= 'a' && letter <= 'z' && pattern.size() <= 3 &&
           pattern.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

/// The letter of a standard pattern in lower case, or 0 for another pattern.
char StandardLetter(std::string_view pattern) {
    return !pattern.empty() && IsStandard(pattern) ? static_cast<char>(pattern.front() | ('a' - 'A')) : 0;
}

[[noreturn]] void ThrowUnknown(std::string_view pattern) {
    throw FormatError(fmt::format("\"{}\" is not a number pattern", pattern));
}

std::string Apply(const Digits& number, int precision, bool integer, std::string_view pattern,
                  const NumberFormat& format) {
    if (pattern.empty()) return General(number, precision, format);
    if (!IsStandard(pattern)) return Custom(number, pattern, format);

    // Stays empty when the pattern has no digits, so that "F0" and "F" can differ.
    std::optional<int> count;
    if (pattern.size() > 1) count = std::stoi(std::string(pattern.substr(1)));
    const int decimals = count.value_or(DEFAULT_DECIMALS);
    switch (StandardLetter(pattern)) {
        case 'g':
            // An empty `count` compares as less than 0, so "G" and "G0" both use the type's own
            // precision.
            return General(number, count > 0 ? *count : precision, format);
        case 'f':
            return Plain(number, {1, decimals, decimals, false}, format);
        case 'n':
            return Plain(number, {1, decimals, decimals, true}, format);
        case 'c':
            return Currency(number, count.value_or(format.currencyDecimals), format);
        case 'e':
            return Scientific(number, count.value_or(SCIENTIFIC_DECIMALS), pattern.front(), format);
        case 'p':
            return Percent(number, decimals, format);
        case 'd':
            // The lower bound of 1 keeps "D0" from writing zero as an empty text.
            if (integer) return Plain(number, {std::max(count.value_or(1), 1)}, format);
            [[fallthrough]];
        // "R" for an integer and "X" for a real end here too, as each is handled beforehand only
        // for its own kind of number.
        default:
            ThrowUnknown(pattern);
    }
}

/// A number in scientific notation, such as "1.5e+03" or "2e-01".
Digits DigitsOf(bool negative, std::string_view scientific) {
    const std::size_t e = scientific.find('e');
    std::string digits(scientific.substr(0, e));
    std::erase(digits, '.');
    // Scientific notation has one digit before the point and `Digits` has none, hence the 1:
    // "1.5e+03" becomes "15" with point 4.
    return {negative, digits, std::stoi(std::string(scientific.substr(e + 1))) + 1};
}

template <class Real>
std::string FormatReal(Real value, int precision, std::string_view pattern, const NumberFormat& format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? format.negativeSign + "Infinity" : "Infinity";
    if (StandardLetter(pattern) == 'r') {
        // The fewest digits that read back as the same number, in scientific notation where "G" would be.
        char scientific[32];
        const char* end = std::to_chars(std::begin(scientific), std::end(scientific), std::abs(value),
                                        std::chars_format::scientific)
                              .ptr;
        const Digits shortest = DigitsOf(value < 0, std::string_view(scientific, end));
        // The larger precision keeps short numbers plain: 1500 has the shortest digits "15", and a
        // precision of 2 would write 1.5E+03.
        return General(shortest, std::max(shortest.Size(), precision), format);
    }
    // One digit before the point and `precision - 1` after it. Later rounding sees these digits
    // and not the binary value, so the double 1.005, which is stored slightly lower, gives 1.01
    // with "F2".
    return Apply(DigitsOf(value < 0, fmt::format("{:.{}e}", std::abs(value), precision - 1)), precision,
                 false, pattern, format);
}

/// `bits` is the value in its own width, for the hexadecimal form.
std::string FormatInteger(bool negative, std::uint64_t magnitude, std::uint64_t bits,
                          std::string_view pattern, const NumberFormat& format) {
    if (StandardLetter(pattern) == 'x') {
        const int width = pattern.size() > 1 ? std::stoi(std::string(pattern.substr(1))) : 0;
        return pattern.front() == 'x' ? fmt::format("{:0{}x}", bits, width)
                                      : fmt::format("{:0{}X}", bits, width);
    }
    const std::string digits = std::to_string(magnitude);
    return Apply({negative, digits, static_cast<int>(digits.size())}, INTEGER_DIGITS, true, pattern, format);
}

// Unsigned subtraction wraps, so this also works for the smallest 64-bit value, whose negation
// does not fit the signed type.
std::uint64_t Magnitude(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern, const NumberFormat& format) {
    return FormatReal(value, DOUBLE_DIGITS, pattern, format);
}

std::string FormatNumber(float value, std::string_view pattern, const NumberFormat& format) {
    return FormatReal(value, FLOAT_DIGITS, pattern, format);
}

std::string FormatNumber(std::int64_t value, std::string_view pattern, const NumberFormat& format) {
    return FormatInteger(value < 0, Magnitude(value), static_cast<std::uint64_t>(value), pattern, format);
}

std::string FormatNumber(std::uint64_t value, std::string_view pattern, const NumberFormat& format) {
    return FormatInteger(false, value, value, pattern, format);
}

std::string FormatNumber(int value, std::string_view pattern, const NumberFormat& format) {
    // Going through 32 bits leaves the upper half zero: -1 with "X" gives FFFFFFFF and not sixteen
    // digits.
    return FormatInteger(value < 0, Magnitude(value), static_cast<std::uint32_t>(value), pattern, format);
}

}  // namespace Engine
