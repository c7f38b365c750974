#include "math/random/random.h"

#include <bit>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <unordered_map>

namespace Orvane::Programming::Math::Random {
namespace {

LehmerRandom& OrShared(LehmerRandom* random) {
    return random ? *random : LehmerRandom::GlobalInstance();
}

/// Which of the candidates 0 to size - 1 are taken, counted in a Fenwick tree so that finding the one an
/// index counts to among those left takes about log(size) steps. Only the counts in use are kept, so that a
/// few picks from a wide range stay small.
class TakenCandidates {
public:
    explicit TakenCandidates(int size)
        : m_Size(size), m_TopStep(std::bit_floor(static_cast<unsigned>(size))) {}

    /// The candidate that `index` counts to among those left, from 0.
    int Left(int index) const {
        std::int64_t before = 0;  // The candidates below this all come before the one sought.
        for (std::int64_t step = m_TopStep; step > 0; step /= 2) {
            if (before + step > m_Size) continue;
            const std::int64_t left = step - TakenIn(before + step);
            if (left <= index) {
                before += step;
                index -= static_cast<int>(left);
            }
        }
        return static_cast<int>(before);
    }

    void Take(int candidate) {
        for (std::int64_t node = std::int64_t{candidate} + 1; node <= m_Size; node += node & -node)
            ++m_Taken[node];
    }

private:
    /// How many are taken of the candidates the node covers, which end just below it.
    std::int64_t TakenIn(std::int64_t node) const {
        const auto found = m_Taken.find(node);
        return found == m_Taken.end() ? 0 : found->second;
    }

    std::int64_t m_Size;
    std::int64_t m_TopStep;
    std::unordered_map<std::int64_t, int> m_Taken;  ///< By node, from 1.
};

}  // namespace

float RandomGaussian(float mean, float stdDev, LehmerRandom* random) {
    const float u1 = OrShared(random).Value();
    const float u2 = OrShared(random).Value();
    return std::sqrt(-2.0f * std::log(u1)) * std::cos(u2 * (2.0f * PI)) * stdDev + mean;
}

float RandomGaussianRange(float minValue, float maxValue, LehmerRandom* random) {
    const float value = RandomGaussian((minValue + maxValue) * 0.5f, (maxValue - minValue) / 6.0f, random);
    // An infinite draw times a range of no width is not a number.
    return std::isnan(value) ? maxValue : Clamp(value, minValue, maxValue);
}

int RandomGaussianRange(int minValue, int maxValue, LehmerRandom* random) {
    const auto last = static_cast<float>(std::int64_t{maxValue} - 1);
    return RoundToInt(RandomGaussianRange(static_cast<float>(minValue), last, random));
}

std::vector<int> GetRandomNonDuplicateInts(int minValue, int maxValue, int count, LehmerRandom* random) {
    if (maxValue < minValue) return {};
    const std::int64_t size = std::int64_t{maxValue} - minValue + 1;
    if (size > std::numeric_limits<int>::max()) throw std::out_of_range("Too many numbers to pick from");

    auto picked = Picking::DistinctIndices(static_cast<int>(size), count, Picking::UniformIndex, random);
    for (int& value : picked) value += minValue;
    return picked;
}

int Picking::UniformIndex(int size, LehmerRandom* random) {
    if (size <= 0) throw std::out_of_range("There is nothing to pick from");
    return std::min(OrShared(random).Range(0, size), size - 1);
}

int Picking::GaussianIndex(int size, LehmerRandom* random) {
    return std::min(RandomGaussianRange(0, size, random), size - 1);
}

int Picking::WeightedIndex(std::size_t size, std::span<const float> weights, float sumWeight,
                           LehmerRandom* random) {
    if (weights.size() < size) throw std::out_of_range("There are fewer weights than items");
    if (sumWeight == 0.0f) sumWeight = std::accumulate(weights.begin(), weights.end(), 0.0f);

    const float drawn = OrShared(random).Range(0.0f, sumWeight);
    float runningSum = 0.0f;
    for (std::size_t i = 0; i < size; ++i) {
        runningSum += weights[i];
        if (drawn <= runningSum) return static_cast<int>(i);
    }
    throw std::runtime_error("Unreachable exception");
}

std::vector<int> Picking::DistinctIndices(int size, int count, IndexDraw draw, LehmerRandom* random) {
    std::vector<int> picked;
    TakenCandidates taken(size);
    for (int i = 0; i < std::min(count, size); ++i) {
        // The draw counts among the candidates that are left.
        const int index = taken.Left(draw(size - i, random));
        taken.Take(index);
        picked.push_back(index);
    }
    return picked;
}

}  // namespace Orvane::Programming::Math::Random
