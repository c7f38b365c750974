#pragma once

#include <concepts>
#include <string>

#include "foundation/text/decimal.h"

namespace Orvane::NumberExtensions {

enum class CurrencySymbolPosition { NoSpaceBefore, NoSpaceAfter, SpaceBefore, SpaceAfter };

/// Carries `value` from the range `from1`..`to1` over to `from2`..`to2`, without clamping.
template <class T>
requires std::floating_point<T> || std::same_as<T, Decimal> T Remap(T value, T from1, T to1, T from2, T to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}
/// Rounds halves to even.
int Remap(int value, int from1, int to1, int from2, int to2);

void GenerateHugeMoneySuffixes();
bool HugeMoneySuffixesInitialized();

/// 1234567 is "1.23M": K, M, B, T, then "aa", "ab" and so on. It rounds down, to a whole number below 1000.
std::string ToHugeMoneyString(double value, int decimalCount = 2);

/// In the current culture. A double is rounded down, a float to the nearest.
std::string ToMoneyString(
    double value, std::string currencySymbol = "$", int decimalCount = 0,
    CurrencySymbolPosition currencySymbolPosition = CurrencySymbolPosition::NoSpaceBefore);
std::string ToMoneyString(
    float value, std::string currencySymbol = "$", int decimalCount = 0,
    CurrencySymbolPosition currencySymbolPosition = CurrencySymbolPosition::NoSpaceBefore);
std::string ToMoneyString(
    int value, std::string currencySymbol = "$", int decimalCount = 0,
    CurrencySymbolPosition currencySymbolPosition = CurrencySymbolPosition::NoSpaceBefore);

/// "1st", "12th", "23rd".
std::string ToOrdinalString(int value);
/// Empty for 0. Throws `std::out_of_range` below that and above 3999.
std::string ToRoman(int number);

}  // namespace Orvane::NumberExtensions
