#pragma once

#include <cstdint>

#include "foundation/orvane.h"

namespace Orvane::Programming::Math {

/// A multiplicative generator whose whole state is one word, so that a sequence can be replayed or resumed.
/// A state of 0 stays 0.
class LehmerRandom {
public:
    static constexpr std::uint32_t c_RNG_NP1 = 279470273;   ///< The multiplier.
    static constexpr std::uint32_t c_RNG_NP2 = 4294967291;  ///< The reduction bound.

    /// The shared generator, seeded from the clock at its first use.
    static LehmerRandom& GlobalInstance();

    LehmerRandom() { SetSeedFromTime(); }
    explicit LehmerRandom(std::uint32_t seed) { SetSeed(seed); }

    std::uint32_t Seed() const { return m_Seed; }
    std::uint32_t Current() const { return m_Current; }
    void SetSeed(std::uint32_t seed) { m_Seed = m_Current = seed; }
    void SetSeedFromTime();
    /// Resumes a sequence from a saved `Current`.
    void SetCurrent(std::uint32_t current) { m_Current = current; }

    /// Draws a number from 0 to 1, both included.
    float Value();
    /// Gives `max` only for the rare draw of exactly 1.
    int Range(int min, int max);
    float Range(float min, float max) { return (max - min) * Value() + min; }

private:
    std::uint32_t GetRandomUInt();

    std::uint32_t m_Seed = 0;
    std::uint32_t m_Current = 0;
};

}  // namespace Orvane::Programming::Math
