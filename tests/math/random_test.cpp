#include "math/random/random.h"

#include <limits>
#include <numeric>
#include <set>

#include "support/engine_test.h"

namespace Orvane::Programming::Math {
namespace {

using testing::ElementsAre;
using RandomTest = EngineTest;

/// A generator whose next product, wrapped to 32 bits, is `product`.
LehmerRandom Before(std::uint32_t product) {
    constexpr std::uint32_t INVERSE = 2122067777;
    static_assert(INVERSE * LehmerRandom::c_RNG_NP1 == 1);
    return LehmerRandom(product * INVERSE);
}

TEST_F(RandomTest, ReplaysAndResumesItsSequence) {
    LehmerRandom random(1);
    const std::pair<int, std::uint32_t> steps[] = {
        {0, 279470273}, {2, 1105285505}, {7, 3054948929}, {8, 3769950977}};
    for (const auto& [drawn, state] : steps) {
        EXPECT_EQ(random.Range(0, 10), drawn);
        EXPECT_EQ(random.Current(), state);
    }
    random.SetCurrent(1105285505);
    EXPECT_EQ(random.Range(10, 20), 17);
    EXPECT_EQ(random.Seed(), 1u);

    for (std::uint32_t rest = 0; rest < 5; ++rest) {
        random = Before(4294967291 + rest);
        random.Value();
        EXPECT_EQ(random.Current(), rest);
    }
}

TEST_F(RandomTest, TheSharedGeneratorStartsFromTheClock) {
    Time::SetLocalTimestamp(1.5);
    EXPECT_EQ(LehmerRandom::GlobalInstance().Seed(), static_cast<std::uint32_t>(621'355'968'015'000'000));
    LehmerRandom::GlobalInstance().SetSeed(1);
    // Draws of 0.065, 0.257 and 0.711 among 10, 9 and 8 candidates.
    EXPECT_THAT(Random::GetRandomNonDuplicateInts(10, 19, 3), ElementsAre(10, 13, 17));
}

TEST_F(RandomTest, PickersStayInsideTheListOnADrawOfOne) {
    const LehmerRandom atTheTop = Before(4294967290);
    LehmerRandom random;
    const auto rewound = [&] { return &(random = atTheTop); };
    EXPECT_EQ(rewound()->Range(0, 3), 3);
    EXPECT_EQ(Random::GetRandomFromList<int>({4, 5, 6}, rewound()), 6);
    EXPECT_EQ(Random::GetRandomFromHashSet(std::set{4, 5, 6}, rewound()), 6);
    EXPECT_THAT(Random::GetRandomNonDuplicates(std::vector{4, 5, 6}, 1, rewound()), ElementsAre(6));
    EXPECT_THAT(Random::GetRandomNonDuplicateInts(4, 6, 1, rewound()), ElementsAre(6));
    EXPECT_THROW(Random::GetRandomFromList<int>({}), std::out_of_range);
}

TEST_F(RandomTest, PicksWithoutRepeating) {
    const std::vector items{1, 2, 3, 4, 5, 6, 7};
    EXPECT_THAT(Random::GetRandomNonDuplicates(items, 99), testing::UnorderedElementsAreArray(items));
    EXPECT_THAT(Random::GetRandomGaussianNonDuplicates(items, 99), testing::UnorderedElementsAreArray(items));
    EXPECT_TRUE(Random::GetRandomNonDuplicates(items, -1).empty());
    EXPECT_TRUE(Random::GetRandomNonDuplicateInts(3, 2, 5).empty());
}

/// Picks as a list of candidates would give them, each draw removing the one it counts to.
std::vector<int> PickByRemoving(int size, int count, LehmerRandom random) {
    std::vector<int> left(size);
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> picked;
    while (static_cast<int>(picked.size()) < count) {
        const auto drawn =
            left.begin() + Random::Picking::UniformIndex(static_cast<int>(left.size()), &random);
        picked.push_back(*drawn);
        left.erase(drawn);
    }
    return picked;
}

TEST_F(RandomTest, DistinctPicksComeInTheOrderOfRemovingThemFromAList) {
    struct Case {
        std::uint32_t seed;
        int size, count;
        std::vector<int> picked;
    };
    const Case cases[] = {
        {1, 10, 10, {0, 3, 7, 9, 2, 4, 6, 8, 5, 1}},
        {1, 10, 4, {0, 3, 7, 9}},
        {12345, 12, 12, {3, 11, 9, 10, 0, 4, 5, 8, 1, 7, 6, 2}},
        {12345, 12, 5, {3, 11, 9, 10, 0}},
        {1, std::numeric_limits<int>::max(), 4, {139735136, 552642753, 1527474434, 1884975491}},
    };
    for (const auto& [seed, size, count, picked] : cases) {
        LehmerRandom random(seed);
        EXPECT_EQ(Random::GetRandomNonDuplicateInts(0, size - 1, count, &random), picked)
            << size << ", " << count;
    }

    const LehmerRandom start(7);
    for (int count : {5000, 1234}) {
        LehmerRandom random = start;
        EXPECT_EQ(Random::GetRandomNonDuplicateInts(0, 4999, count, &random),
                  PickByRemoving(5000, count, start));
    }

    LehmerRandom random(12345);
    const std::vector twelve{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_THAT(Random::GetRandomGaussianNonDuplicates(twelve, 12, &random),
                ElementsAre(8, 6, 2, 7, 10, 3, 5, 4, 9, 1, 11, 0));
}

TEST_F(RandomTest, GaussianDrawsUseTwoStepsAndStayInRange) {
    LehmerRandom random(1);
    EXPECT_NEAR(Random::RandomGaussian(10, 2, &random), 9.784f, 0.001f);
    EXPECT_EQ(random.Current(), 1105285505u);

    LehmerRandom stuck(0);
    EXPECT_EQ(Random::RandomGaussianRange(2.0f, 8.0f, &stuck), 8.0f);
    EXPECT_EQ(Random::RandomGaussianRange(2, 8, &stuck), 7);
    EXPECT_EQ(Random::RandomGaussianRange(5, 6, &stuck), 5);
}

TEST_F(RandomTest, PicksByWeight) {
    const std::vector items{'a', 'b', 'c'};
    LehmerRandom random(1105285505);  // The next draws are 0.711 and 0.878.
    int index = -1;
    EXPECT_EQ(Random::GetRandomElementFromWeightedList(items, {7, 1, 2}, 0, &random, index), 'b');
    EXPECT_EQ(index, 1);
    EXPECT_THROW(Random::GetRandomElementFromWeightedList(items, {7, 1, 2}, 20, &random, index),
                 std::runtime_error);
    EXPECT_EQ(Random::GetRandomElementFromWeightedList(items, {0, 0, 0}), 'a');
    EXPECT_THROW(Random::GetRandomElementFromWeightedList(items, {1}), std::out_of_range);
}

}  // namespace
}  // namespace Orvane::Programming::Math
