#include "math/random/random.h"

#include <limits>
#include <numeric>
#include <set>
#include <stdexcept>

namespace Orvane::Programming::Math::Random {
namespace {

LehmerRandom& OrShared(LehmerRandom* random) {
    return random ? *random : LehmerRandom::GlobalInstance();
}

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
    std::set<int> taken;
    for (int i = 0; i < std::min(count, size); ++i) {
        // The draw counts among the candidates that are left, so it steps over those that are gone.
        int index = draw(size - i, random);
        for (auto gone = taken.begin(); gone != taken.end() && *gone <= index; ++gone) ++index;
        taken.insert(index);
        picked.push_back(index);
    }
    return picked;
}

}  // namespace Orvane::Programming::Math::Random
