#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/number_format.h"
#include "foundation/text/decimal.h"

/// Numbers are read in the invariant culture, and the empty text is 0. Any other text that is no number
/// throws `FormatError`.
namespace Orvane::StringExtensions {

int ToInt(std::string_view value);
// These also read a percentage: "12.5%" is 0.125.
float ToFloat(std::string_view value);
double ToDouble(std::string_view value);
Decimal ToDecimal(std::string_view value);

/// False only for "false", in any case.
bool ToBool(std::string_view value);

std::vector<std::uint8_t> ToBytes(std::string_view str);
/// Bytes that are not UTF-8 become the replacement character.
std::string FromBytes(std::span<const std::uint8_t> bytes);

}  // namespace Orvane::StringExtensions
