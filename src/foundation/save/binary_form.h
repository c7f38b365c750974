#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "foundation/text/decimal.h"

namespace Orvane {

/// An enumerator, as it is stored.
struct StoredEnum {
    std::string typeName;  ///< With its namespace, and a "+" after an enclosing class.
    int value = 0;

    bool operator==(const StoredEnum&) const = default;
};

using StoredValue = std::variant<std::string, int, bool, float, double, Decimal, StoredEnum>;

namespace StringExtensions {

/// The value as an MS-NRBF stream, in Base64.
std::string Binarise(const StoredValue& value);
/// Accepts just the records that `Binarise` writes, and throws `FormatError` for anything else.
StoredValue Debinarise(std::string_view text);

}  // namespace StringExtensions
}  // namespace Orvane
