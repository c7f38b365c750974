/*
 * Decimal arithmetic on a 96-bit magnitude, a scale of 0 to 28 and a sign. Sums, products and
 * quotients are worked out as strings of decimal digits, which may be longer than a magnitude can
 * hold. FromDigits then brings each result back into range by rounding away decimals, and throws
 * only if the whole part does not fit.
 */
#include "foundation/text/decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/number_parsing.h"
#include "foundation/orvane.h"

namespace Orvane {
namespace {

using Magnitude = unsigned __int128;

constexpr Magnitude MAX_MAGNITUDE = (Magnitude{1} << 96) - 1;
constexpr int MAX_SCALE = 28;
constexpr int SCALE_SHIFT = 16;
constexpr std::uint32_t SCALE_MASK = 0xFFu << SCALE_SHIFT;
constexpr std::uint32_t SIGN_BIT = 1u << 31;
/// Enough to write any decimal at the largest scale, and the carry of a sum.
constexpr std::size_t SUM_WIDTH = 2 * MAX_SCALE + 2;

// Fills with zeros on the left; longer text is left uncut.
std::string Padded(const std::string& digits, std::size_t width) {
    return fmt::format("{:0>{}}", digits, width);
}

/// Ends a sum or a product done column by column. The total fits the columns and is not negative.
std::string CarryThrough(const std::vector<int>& columns) {
    std::string digits(columns.size(), '0');
    int carry = 0;
    for (std::size_t i = columns.size(); i-- > 0;) {
        const int total = columns[i] + carry;
        // A column can be negative in a subtraction. For 42 - 17 the columns are 3 and -5: -5
        // gives the digit 5 and the carry -1, then 3 - 1 gives 2, so 25.
        const int digit = (total % 10 + 10) % 10;
        digits[i] = static_cast<char>('0' + digit);
        carry = (total - digit) / 10;
    }
    return digits;
}

/// The first `count` digits, rounded by the rest. Nothing when they exceed 96 bits.
std::optional<Magnitude> RoundedHead(std::string_view digits, std::size_t count) {
    Magnitude head = 0;
    for (const char digit : digits.substr(0, count)) {
        head = head * 10 + (digit - '0');
        // Checking at each digit keeps a long input from overflowing the 128 bits.
        if (head > MAX_MAGNITUDE) return std::nullopt;
    }
    const std::string_view tail = digits.substr(count);
    const bool isHalf = tail.starts_with('5') && tail.find_first_not_of('0', 1) == tail.npos;
    // An exact half goes to the even neighbour: with one digit kept, "25" gives 2 and "35" gives
    // 4, but "251" gives 3. Rounding up can itself pass the limit, hence the last check.
    if (isHalf ? head % 2 == 1 : tail >= "5") ++head;
    return head > MAX_MAGNITUDE ? std::nullopt : std::optional(head);
}

}  // namespace

// Widened first, because the smallest int has no positive counterpart in 32 bits.
Decimal::Decimal(int value) : magnitude(std::abs(std::int64_t{value})), negative(value < 0) {}

Decimal Decimal::Parse(std::string_view text) {
    const std::optional<ScannedNumber> number = ScanNumber(text, NumberStyle::Decimal, {});
    if (!number) ThrowNotANumber(text);
    try {
        return FromDigits(number->negative, number->whole + number->fraction, std::ssize(number->fraction));
    } catch (const std::overflow_error&) {
        ThrowNotANumber(text);
    }
}

Decimal Decimal::FromBits(Bits bits) {
    Decimal result;
    result.magnitude = Magnitude{bits.hi} << 64 | Magnitude{bits.mid} << 32 | bits.lo;
    result.scale = static_cast<int>((bits.flags & SCALE_MASK) >> SCALE_SHIFT);
    result.negative = bits.flags & SIGN_BIT;
    // The scale field has eight bits and could say up to 255. A bit outside scale and sign is
    // refused too.
    if (result.scale > MAX_SCALE || bits.flags & ~(SCALE_MASK | SIGN_BIT))
        throw FormatError("Not a valid decimal");
    return result;
}

Decimal::Bits Decimal::ToBits() const {
    // For -1.5 the magnitude is 15 and the scale 1, so flags is 0x80010000 and lo is 15.
    return {.flags = static_cast<std::uint32_t>(scale) << SCALE_SHIFT | (negative ? SIGN_BIT : 0),
            .hi = static_cast<std::uint32_t>(magnitude >> 64),
            .lo = static_cast<std::uint32_t>(magnitude),
            .mid = static_cast<std::uint32_t>(magnitude >> 32)};
}

std::string Decimal::ToString() const {
    const NumberFormat& format = NumberFormat::Current();
    // One digit more than the scale leaves a zero before the separator: 5 at scale 2 becomes
    // "005", then "0.05".
    std::string text = Padded(DigitsAt(scale), scale + 1);
    if (scale > 0) text.insert(text.size() - scale, format.decimalSeparator);
    return negative && magnitude != 0 ? format.negativeSign + text : text;
}

Decimal Decimal::operator-() const {
    Decimal result = *this;
    result.negative = !negative;
    return result;
}

Decimal Decimal::operator+(const Decimal& other) const {
    const int commonScale = std::max(scale, other.scale);
    const std::string mine = Padded(DigitsAt(commonScale), SUM_WIDTH);
    const std::string theirs = Padded(other.DigitsAt(commonScale), SUM_WIDTH);
    // At equal width, comparing text compares numbers. With the larger operand first, a
    // subtraction cannot go below zero and the result takes that operand's sign; the swap happens
    // at most once.
    if (mine < theirs) return other + *this;

    const int direction = negative == other.negative ? 1 : -1;
    std::vector<int> columns(SUM_WIDTH);
    for (std::size_t i = 0; i < SUM_WIDTH; ++i) columns[i] = mine[i] - '0' + direction * (theirs[i] - '0');
    return FromDigits(negative, CarryThrough(columns), commonScale);
}

Decimal Decimal::operator*(const Decimal& other) const {
    const std::string mine = DigitsAt(scale);
    const std::string theirs = other.DigitsAt(other.scale);
    // A product has at most as many digits as both factors together; the first column only
    // receives a carry.
    std::vector<int> columns(mine.size() + theirs.size());
    for (std::size_t i = 0; i < mine.size(); ++i) {
        for (std::size_t j = 0; j < theirs.size(); ++j)
            columns[i + j + 1] += (mine[i] - '0') * (theirs[j] - '0');
    }
    return FromDigits(negative != other.negative, CarryThrough(columns), scale + other.scale);
}

Decimal Decimal::operator/(const Decimal& other) const {
    if (other.magnitude == 0) throw std::domain_error("Attempted to divide by zero");
    std::string digits = fmt::format("{}", magnitude / other.magnitude);
    Magnitude remainder = magnitude % other.magnitude;
    int resultScale = scale - other.scale;
    // Long division, up to one decimal beyond the largest scale so that rounding has a digit to go
    // by. 1 / 8 gives "0", then 1, 2 and 5: "0125" at scale 3. A negative scale, as in 10 / 0.5,
    // is first brought up to 0: "2" becomes "20".
    for (; resultScale < 0 || (remainder != 0 && resultScale <= MAX_SCALE); ++resultScale) {
        digits += static_cast<char>('0' + remainder * 10 / other.magnitude);
        remainder = remainder * 10 % other.magnitude;
    }
    if (remainder != 0) {  // One more digit keeps what is left from passing for an exact half.
        digits += '1';
        ++resultScale;
    }
    return FromDigits(negative != other.negative, digits, resultScale);
}

bool Decimal::operator==(const Decimal& other) const {
    // Zeros need their own case, since their digits differ in length by scale and their signs may
    // differ. Other values are compared at scale 28, so 1.5 equals 1.50.
    if (magnitude == 0 || other.magnitude == 0) return magnitude == other.magnitude;
    return negative == other.negative && DigitsAt(MAX_SCALE) == other.DigitsAt(MAX_SCALE);
}

Decimal Decimal::FromDigits(bool negative, std::string digits, std::ptrdiff_t scale) {
    // Ensures at least `scale` digits, so the count passed to RoundedHead cannot be negative.
    digits = Padded(digits, scale);
    // Keeps as many decimals as fit. Each attempt rounds the original digits, not an already
    // rounded result, so nothing is rounded twice.
    for (std::ptrdiff_t kept = std::min<std::ptrdiff_t>(scale, MAX_SCALE); kept >= 0; --kept) {
        const std::optional<Magnitude> magnitude = RoundedHead(digits, std::ssize(digits) - (scale - kept));
        if (!magnitude) continue;
        Decimal result;
        result.magnitude = *magnitude;
        result.scale = static_cast<int>(kept);
        result.negative = negative && *magnitude != 0;
        return result;
    }
    throw std::overflow_error("Value was either too large or too small for a decimal");
}

// `newScale` must not be below `scale`, as the count of zeros would be negative. 1.5 at scale 3
// gives "1500".
std::string Decimal::DigitsAt(int newScale) const {
    return fmt::format("{}", magnitude) + std::string(newScale - scale, '0');
}

}  // namespace Orvane
