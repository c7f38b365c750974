#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/number_format.h"

// A pattern is one of:
//
//     "", "G"      up to 7 significant digits for a float and 15 for a double; "1E+15" when that is too few
//     "F2", "N2"   that many decimals, without and with digit groups
//     "C2"         an amount of money
//     "#,0.0# €"   "0" is a digit, "#" a digit if needed, "," asks for groups; text may stand on either side
//
// Halves round away from zero. Another letter throws `FormatError`.

namespace Engine {

std::string FormatNumber(double value, std::string_view pattern = {},
                         const NumberFormat& format = NumberFormat::Current());
std::string FormatNumber(float value, std::string_view pattern = {},
                         const NumberFormat& format = NumberFormat::Current());
std::string FormatNumber(std::int64_t value, std::string_view pattern = {},
                         const NumberFormat& format = NumberFormat::Current());
std::string FormatNumber(int value, std::string_view pattern = {},
                         const NumberFormat& format = NumberFormat::Current());

}  // namespace Engine
