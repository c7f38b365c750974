#pragma once

#include <iterator>
#include <span>
#include <vector>

#include "math/random/lehmer_random.h"

/// Draws and picks on a `LehmerRandom`. A null generator means the shared one.
namespace Orvane::Programming::Math::Random {

float RandomGaussian(float mean, float stdDev, LehmerRandom* random = nullptr);
/// Six standard deviations span the range; the tails pile up on its ends.
float RandomGaussianRange(float minValue, float maxValue, LehmerRandom* random = nullptr);
/// From `minValue` up to but not including `maxValue`.
int RandomGaussianRange(int minValue, int maxValue, LehmerRandom* random = nullptr);

/// Up to `count` distinct numbers from `minValue` to `maxValue`, both included, in the order drawn.
std::vector<int> GetRandomNonDuplicateInts(int minValue, int maxValue, int count,
                                           LehmerRandom* random = nullptr);

/// The pickers' work, which does not depend on the type of the items.
namespace Picking {

using IndexDraw = int (*)(int size, LehmerRandom* random);

/// Throws `std::out_of_range` when there is nothing to pick from.
int UniformIndex(int size, LehmerRandom* random);
int GaussianIndex(int size, LehmerRandom* random);
int WeightedIndex(std::size_t size, std::span<const float> weights, float sumWeight, LehmerRandom* random);
std::vector<int> DistinctIndices(int size, int count, IndexDraw draw, LehmerRandom* random);

template <class Items>
auto DistinctItems(const Items& items, int count, IndexDraw draw, LehmerRandom* random) {
    using List = std::vector<typename Items::value_type>;
    const List candidates(items.begin(), items.end());
    List picked;
    for (int index : DistinctIndices(static_cast<int>(items.size()), count, draw, random)) {
        picked.push_back(candidates[index]);
    }
    return picked;
}

}  // namespace Picking

/// Up to `count` distinct elements of a list or a set.
template <class Items>
auto GetRandomNonDuplicates(const Items& items, int count, LehmerRandom* random = nullptr) {
    return Picking::DistinctItems(items, count, Picking::UniformIndex, random);
}

/// The same, preferring the middle of what is left.
template <class T>
std::vector<T> GetRandomGaussianNonDuplicates(const std::vector<T>& items, int count,
                                              LehmerRandom* random = nullptr) {
    return Picking::DistinctItems(items, count, Picking::GaussianIndex, random);
}

template <class T>
T GetRandomFromList(const std::vector<T>& items, LehmerRandom* random = nullptr) {
    return items[Picking::UniformIndex(static_cast<int>(items.size()), random)];
}

template <class Set>
auto GetRandomFromHashSet(const Set& items, LehmerRandom* random = nullptr) {
    return *std::next(items.begin(), Picking::UniformIndex(static_cast<int>(items.size()), random));
}

/// A `sumWeight` of 0 stands for the sum of `weights`. One above that sum may throw.
template <class T>
T GetRandomElementFromWeightedList(const std::vector<T>& items, const std::vector<float>& weights,
                                   float sumWeight, LehmerRandom* random, int& index) {
    index = Picking::WeightedIndex(items.size(), weights, sumWeight, random);
    return items[index];
}

template <class T>
T GetRandomElementFromWeightedList(const std::vector<T>& items, const std::vector<float>& weights) {
    return items[Picking::WeightedIndex(items.size(), weights, 0.0f, nullptr)];
}

}  // namespace Orvane::Programming::Math::Random
