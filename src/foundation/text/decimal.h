#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane {

/// An exact decimal number: a 96-bit whole number over ten to a power of at most 28. A result with more
/// digits than that is rounded, halves to even; one that is too large throws `std::overflow_error`.
class Decimal {
public:
    /// The stored form. `flags` holds the power in bits 16 to 23 and the sign in bit 31.
    struct Bits {
        std::uint32_t flags, hi, lo, mid;
    };

    Decimal(int value = 0);
    Decimal(double) = delete;

    /// Invariant text with no exponent; the sign may come last. Throws `FormatError` for anything else.
    static Decimal Parse(std::string_view text);
    /// Throws `FormatError` for flags that no decimal has.
    static Decimal FromBits(Bits bits);

    Bits ToBits() const;
    /// In the current culture, with every decimal that it holds.
    std::string ToString() const;

    Decimal operator-() const;
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const { return *this + -other; }
    Decimal operator*(const Decimal& other) const;
    /// Throws `std::domain_error` for a divisor of zero.
    Decimal operator/(const Decimal& other) const;
    /// By value: 1.50 equals 1.5.
    bool operator==(const Decimal& other) const;

private:
    using Magnitude = unsigned __int128;

    /// The nearest decimal to `digits` over ten to the power `scale`.
    static Decimal FromDigits(bool negative, std::string digits, std::ptrdiff_t scale);
    /// The digits of the value times ten to the power `newScale`, which is at least `scale`.
    std::string DigitsAt(int newScale) const;

    Magnitude magnitude;
    int scale = 0;
    bool negative;
};

}  // namespace Orvane
