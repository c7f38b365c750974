#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// A text that is no number, or a pattern that cannot be applied.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a culture writes numbers. It starts as the invariant culture's; copy and change one at will.
struct NumberFormat {
    /// That of the current culture.
    static const NumberFormat& Current();

    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    int groupSize = 3;       ///< Digits in the group next to the decimal separator; 0 for no groups.
    int outerGroupSize = 3;  ///< Digits in every other group.
    std::string negativeSign = "-";

    std::string currencySymbol = "¤";
    int currencyDecimals = 2;
    // In these, "n" stands for the number, "$" for the symbol and "-" for the sign.
    std::string currencyPositivePattern = "$n";
    std::string currencyNegativePattern = "($n)";
};

}  // namespace Engine
