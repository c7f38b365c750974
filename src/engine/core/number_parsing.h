#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/number_format.h"

// Blanks may stand around a number. A whole number is an optional sign and digits; any other may also have
// digit groups, a decimal separator and an exponent. `Parse...` throws `FormatError` where `TryParse...`
// gives nothing: for any other text, and for a number too large for its type.

namespace Engine {

std::optional<int> TryParseInt(std::string_view text, const NumberFormat& format = NumberFormat::Current());
std::optional<float> TryParseFloat(std::string_view text,
                                   const NumberFormat& format = NumberFormat::Current());
std::optional<double> TryParseDouble(std::string_view text,
                                     const NumberFormat& format = NumberFormat::Current());

int ParseInt(std::string_view text, const NumberFormat& format = NumberFormat::Current());
float ParseFloat(std::string_view text, const NumberFormat& format = NumberFormat::Current());
double ParseDouble(std::string_view text, const NumberFormat& format = NumberFormat::Current());

enum class NumberStyle {
    Integer,
    Float,
    Decimal,  ///< As `Float`, but with no exponent, and the sign may come last.
};

/// The pieces of a number as it was written.
struct ScannedNumber {
    bool negative = false;
    std::string whole;
    std::string fraction;
    int exponent = 0;
};

/// For number types of one's own.
std::optional<ScannedNumber> ScanNumber(std::string_view text, NumberStyle style, const NumberFormat& format);
[[noreturn]] void ThrowNotANumber(std::string_view text);

}  // namespace Engine
