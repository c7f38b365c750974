/*
 * Turns numbers into display text, such as money, shortened huge sums, ordinals and Roman
 * numerals, and carries integers from one range to another. The money functions end in one
 * template that formats through a culture's currency pattern. Huge sums take the same path, with a
 * suffix such as "M" in place of the currency symbol. Those suffixes sit in a class-wide table
 * that is filled on first use, so callers need not generate it beforehand.
 */
#include "foundation/text/number_extensions.h"

#include <array>
#include <map>

#include "engine/core/number_formatting.h"
#include "foundation/orvane.h"

namespace Orvane::NumberExtensions {
namespace {

constexpr int POWER_STEP = 3;
constexpr int FIRST_LETTERED_POWER = 15;
// A double ends near 1.8e308, so 306 is the last multiple of three among its powers of ten.
constexpr int LAST_POWER = 306;
constexpr int LETTER_COUNT = 26;

/// By power of ten; empty until generated.
ClassWide<std::map<int, std::string>> HugeMoneySuffixes;

// Works on a copy of the current format, so the culture itself keeps its symbol and pattern. Only
// the positive pattern is replaced.
template <class T>
std::string FormatMoney(T value, std::string symbol, int decimalCount, CurrencySymbolPosition position) {
    // Indexed by the enumerator's value, so the order must match `CurrencySymbolPosition`.
    constexpr std::array PATTERNS{"$n", "n$", "$ n", "n $"};
    NumberFormat format = NumberFormat::Current();
    format.currencySymbol = std::move(symbol);
    format.currencyPositivePattern = PATTERNS.at(static_cast<std::size_t>(position));
    return FormatNumber(value, "C" + std::to_string(decimalCount), format);
}

/// A value that has no more decimals than that stays as it is, although 1.15 * 100 falls just short of 115.
double RoundDown(double value, int decimalCount) {
    const double factor = std::pow(10.0, decimalCount);
    // With two decimals, 1.239 rounds to 1.24, which differs from it, so the floor gives 1.23. The
    // floor goes towards negative infinity: -1.239 becomes -1.24.
    return std::round(value * factor) / factor == value ? value : std::floor(value * factor) / factor;
}

// Subtracts in 64 bits, since two ints far apart would overflow an int.
float Difference(int a, int b) {
    return static_cast<float>(std::int64_t{a} - b);
}

}  // namespace

int Remap(int value, int from1, int to1, int from2, int to2) {
    return RoundToInt(Difference(value, from1) / Difference(to1, from1) * Difference(to2, from2) +
                      static_cast<float>(from2));
}

void GenerateHugeMoneySuffixes() {
    if (HugeMoneySuffixesInitialized()) return;
    HugeMoneySuffixes.Get() = {{3, "K"}, {6, "M"}, {9, "B"}, {12, "T"}};
    for (int i = 0, power = FIRST_LETTERED_POWER; power <= LAST_POWER; ++i, power += POWER_STEP) {
        // The second letter changes at each step and the first after 26 steps: power 15 is "aa",
        // 93 is "ba" and 306 is "dt".
        HugeMoneySuffixes.Get()[power] = {static_cast<char>('a' + i / LETTER_COUNT),
                                          static_cast<char>('a' + i % LETTER_COUNT)};
    }
}

bool HugeMoneySuffixesInitialized() {
    return !HugeMoneySuffixes->empty();
}

std::string ToHugeMoneyString(double value, int decimalCount) {
    // Rounds the exponent down to a multiple of three: for 1234567 the logarithm is about 6.09, a
    // third of it floors to 2, and the power is 6.
    const int power = TruncateToInt(std::floor(std::log10(value) / POWER_STEP) * POWER_STEP);
    if (power < POWER_STEP || power > LAST_POWER) {
        return ToMoneyString(value, "", 0, CurrencySymbolPosition::NoSpaceAfter);
    }
    GenerateHugeMoneySuffixes();
    // The lookup cannot miss, because the table has an entry for each multiple of three from 3 to
    // 306.
    return ToMoneyString(value / std::pow(10.0, power), HugeMoneySuffixes->at(power), decimalCount,
                         CurrencySymbolPosition::NoSpaceAfter);
}

std::string ToMoneyString(double value, std::string currencySymbol, int decimalCount,
                          CurrencySymbolPosition currencySymbolPosition) {
    return FormatMoney(RoundDown(value, decimalCount), std::move(currencySymbol), decimalCount,
                       currencySymbolPosition);
}

std::string ToMoneyString(float value, std::string currencySymbol, int decimalCount,
                          CurrencySymbolPosition currencySymbolPosition) {
    return FormatMoney(value, std::move(currencySymbol), decimalCount, currencySymbolPosition);
}

std::string ToMoneyString(int value, std::string currencySymbol, int decimalCount,
                          CurrencySymbolPosition currencySymbolPosition) {
    return FormatMoney(static_cast<float>(value), std::move(currencySymbol), decimalCount,
                       currencySymbolPosition);
}

std::string ToOrdinalString(int value) {
    constexpr std::array ENDINGS{"th", "st", "nd", "rd"};
    const int lastDigit = value % 10;
    // 11 to 13 take "th" despite their last digit, and so does 111, whose last two digits are 11.
    // Testing for negative values here also keeps a negative remainder from being used as an
    // index.
    const bool isRegular = value < 0 || value % 100 / 10 == 1 || lastDigit >= std::ssize(ENDINGS);
    return std::to_string(value) + ENDINGS[isRegular ? 0 : lastDigit];
}

std::string ToRoman(int number) {
    // Must stay in descending order, because the loop takes the largest worth that still fits. The
    // subtractive pairs are entries of their own, so 1994 gives M, CM, XC, IV.
    constexpr std::pair<int, const char*> NUMERALS[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    if (number < 0 || number > 3999) throw std::out_of_range("insert value betwheen 1 and 3999");
    std::string text;
    for (const auto& [worth, numeral] : NUMERALS) {
        for (; number >= worth; number -= worth) text += numeral;
    }
    return text;
}

}  // namespace Orvane::NumberExtensions
