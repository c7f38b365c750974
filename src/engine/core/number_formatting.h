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
//     "E2"         "1.23E+004"; "e2" writes "e", and without the digits there are 6 decimals
//     "P2"         a percentage, as in "12.50 %"
//     "R"          the fewest digits that read back as the same float or double
//     "D3", "X4"   an integer with at least that many digits, in decimal or in hexadecimal ("x4": lower
//     case);
//                  a negative one is in hexadecimal as its 32 or 64 bits are
//     "#,0.0# €"   "0" is a digit, "#" a digit if needed, "," asks for groups; text may stand on either side
//
// Halves round away from zero. Another letter, or one for another kind of number, throws `FormatError`.

namespace Engine {

std::string FormatNumber(double value, std::string_view pattern = {},
                         const NumberFormat& format = NumberFormat::Current());
std::string FormatNumber(float value, std::string_view pattern = {},
                         const NumberFormat& format = NumberFormat::Current());
std::string FormatNumber(std::int64_t value, std::string_view pattern = {},
                         const NumberFormat& format = NumberFormat::Current());
std::string FormatNumber(std::uint64_t value, std::string_view pattern = {},
                         const NumberFormat& format = NumberFormat::Current());
std::string FormatNumber(int value, std::string_view pattern = {},
                         const NumberFormat& format = NumberFormat::Current());

}  // namespace Engine
