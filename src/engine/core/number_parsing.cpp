/*
 * Reads numbers in two stages. `Scanner` splits the text into sign, whole digits, fraction and
 * exponent by the culture's separators; `Convert` then passes a plain rebuild of those pieces to
 * `std::from_chars`, which ignores locales and checks the range. The throwing functions wrap the
 * optional ones through `Required`.
 */
#include "engine/core/number_parsing.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/text.h"

namespace Engine {
namespace {

/// Far beyond any double, and far below where an int would overflow.
constexpr int EXPONENT_LIMIT = 100'000'000;

// Works through `rest` from left to right. It holds only a view of the text and a reference to the
// format, so both must outlive it.
class Scanner {
public:
    Scanner(std::string_view text, const NumberFormat& format) : rest(Trim(text)), format(format) {}

    std::optional<ScannedNumber> Scan(NumberStyle style) {
        ScannedNumber number;
        const bool hasSign = TakeSign(number.negative);
        number.whole = TakeDigits();
        // Group sizes are not checked: "12,34" reads as 1234 where the separator is a comma.
        if (style != NumberStyle::Integer) {
            while (!number.whole.empty() && TakeGroupSeparator()) number.whole += TakeDigits();
            if (Take(format.decimalSeparator)) number.fraction = TakeDigits();
        }
        // One side may be empty, as in ".5" or "5.", but not both.
        if (number.whole.empty() && number.fraction.empty()) return std::nullopt;
        if (style == NumberStyle::Float && !TakeExponent(number.exponent)) return std::nullopt;
        // A sign at the end counts only if none came first: "5 -" is -5, while "-5-" leaves a rest
        // and fails.
        if (style == NumberStyle::Decimal && !hasSign) {
            rest = Trim(rest);
            TakeSign(number.negative);
        }
        if (!rest.empty()) return std::nullopt;
        return number;
    }

private:
    bool Take(std::string_view token) {
        // An empty token must not match, or a format without a group separator would keep the loop
        // in `Scan` running forever.
        if (token.empty() || !rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    bool TakeSign(bool& negative) {
        negative = Take(format.negativeSign);
        return negative || Take("+");
    }

    /// Nobody types a no-break space, so a plain one counts as well.
    bool TakeGroupSeparator() {
        // The decimal separator takes precedence when a format uses the same text for both.
        if (rest.starts_with(format.decimalSeparator)) return false;
        return Take(format.groupSeparator) || (format.groupSeparator == "\u00a0" && Take(" "));
    }

    std::string_view TakeDigits() {
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        rest.remove_prefix(digits.size());
        return digits;
    }

    /// False for an exponent that has begun but has no digits.
    bool TakeExponent(int& exponent) {
        if (!Take("e") && !Take("E")) return true;
        bool negative = false;
        TakeSign(negative);
        const std::string_view digits = TakeDigits();
        // Capping after each digit keeps the next step within an int: 100,000,000 * 10 + 9 still
        // fits.
        for (const char digit : digits) exponent = std::min(exponent * 10 + (digit - '0'), EXPONENT_LIMIT);
        if (negative) exponent = -exponent;
        return !digits.empty();
    }

    std::string_view rest;
    const NumberFormat& format;
};

template <class T>
std::optional<T> Convert(const std::string& plainText) {
    T value{};
    const auto result = std::from_chars(plainText.data(), plainText.data() + plainText.size(), value);
    return result.ec == std::errc() ? std::optional(value) : std::nullopt;
}

// Separates too small from too large, which `std::from_chars` reports alike. It compares the
// places before the shifted point with the leading zeros: 1e-400 gives -399 <= 0, which is true,
// and 1e400 gives 401 <= 0, which is false.
bool IsBelowOne(const ScannedNumber& number) {
    const std::size_t firstDigit = (number.whole + number.fraction).find_first_not_of('0');
    return std::ssize(number.whole) + number.exponent <= static_cast<std::ptrdiff_t>(firstDigit);
}

template <class T>
std::optional<T> TryParseReal(std::string_view text, const NumberFormat& format) {
    const std::optional<ScannedNumber> number = ScanNumber(text, NumberStyle::Float, format);
    if (!number) return std::nullopt;
    // The extra zeros put a digit on each side of the point: ".5" becomes "0.50e0" and "5."
    // becomes "05.0e0".
    const std::optional<T> value = Convert<T>(fmt::format("{}0{}.{}0e{}", number->negative ? "-" : "",
                                                          number->whole, number->fraction, number->exponent));
    return !value && IsBelowOne(*number) ? T{0} : value;
}

template <class T>
T Required(std::optional<T> value, std::string_view text) {
    if (!value) ThrowNotANumber(text);
    return *value;
}

}  // namespace

std::optional<ScannedNumber> ScanNumber(std::string_view text, NumberStyle style,
                                        const NumberFormat& format) {
    return Scanner(text, format).Scan(style);
}

void ThrowNotANumber(std::string_view text) {
    throw FormatError(fmt::format("\"{}\" is not a number, or is out of range", text));
}

std::optional<int> TryParseInt(std::string_view text, const NumberFormat& format) {
    const std::optional<ScannedNumber> number = ScanNumber(text, NumberStyle::Integer, format);
    // The minus is joined on before converting, because the magnitude of the smallest int does not
    // fit an int. A plus is left out, as `std::from_chars` rejects it.
    return number ? Convert<int>((number->negative ? "-" : "") + number->whole) : std::nullopt;
}

std::optional<float> TryParseFloat(std::string_view text, const NumberFormat& format) {
    return TryParseReal<float>(text, format);
}

std::optional<double> TryParseDouble(std::string_view text, const NumberFormat& format) {
    return TryParseReal<double>(text, format);
}

int ParseInt(std::string_view text, const NumberFormat& format) {
    return Required(TryParseInt(text, format), text);
}

float ParseFloat(std::string_view text, const NumberFormat& format) {
    return Required(TryParseFloat(text, format), text);
}

double ParseDouble(std::string_view text, const NumberFormat& format) {
    return Required(TryParseDouble(text, format), text);
}

}  // namespace Engine
