/*
 * Produces repeatable pseudo-random numbers, each draw advancing the one-word state in
 * GetRandomUInt, which Value scales to a fraction and Range to an interval.
 */
#include "math/random/lehmer_random.h"

namespace Orvane::Programming::Math {

LehmerRandom& LehmerRandom::GlobalInstance() {
    static ClassWide<LehmerRandom> instance;
    return instance.Get();
}

void LehmerRandom::SetSeedFromTime() {
    constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    constexpr std::int64_t SECONDS_FROM_YEAR_1_TO_1970 = 62'135'596'800;

    double seconds = 0.0;
    // Whole seconds and fraction are converted apart, as a double cannot hold a tick count of this
    // size exactly. The seed keeps the low 32 bits, which come round about every 429 seconds.
    const double fraction = std::modf(Time::LocalTimestamp(), &seconds);
    const std::int64_t ticks = (std::llround(seconds) + SECONDS_FROM_YEAR_1_TO_1970) * TICKS_PER_SECOND +
                               std::llround(fraction * TICKS_PER_SECOND);
    SetSeed(static_cast<std::uint32_t>(ticks));
}

float LehmerRandom::Value() {
    // The highest states round up to 2^32 as a float, which is how a draw of exactly 1 arises.
    return static_cast<float>(GetRandomUInt()) * 0x1p-32f;
}

int LehmerRandom::Range(int min, int max) {
    // The sums wrap at 32 bits, which only unsigned numbers may do.
    const auto start = static_cast<std::uint32_t>(min);
    // From -5 to 5 the wrapped difference is 10; a draw of 0.37 then gives offset 3 and the result
    // -2.
    const auto width = static_cast<int>(static_cast<std::uint32_t>(max) - start);
    const int offset = FloorToInt(Value() * static_cast<float>(width));
    return static_cast<int>(start + static_cast<std::uint32_t>(offset));
}

std::uint32_t LehmerRandom::GetRandomUInt() {
    // Saved sequences rely on the product wrapping before it is reduced.
    m_Current *= c_RNG_NP1;
    m_Current %= c_RNG_NP2;
    return m_Current;
}

}  // namespace Orvane::Programming::Math
