/*
 * Checks the dictionary that can be stored as data, the grid and array helpers, and the pair. The
 * dictionary tests go through JSON or Value in both directions, because loading, saving and
 * copying have to agree on order and duplicates. The grid tests use small numbers that can be
 * followed by hand.
 */
#include <set>

#include "engine/reflect/json.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "foundation/collections/array_extensions.h"
#include "foundation/collections/asset_dictionaries.h"
#include "foundation/collections/pair.h"
#include "foundation/collections/serializable_dictionary.h"
#include "support/engine_test.h"

namespace Orvane {
namespace {

using namespace ArrayExtensions;
using namespace Programming::Serialization;
using testing::ElementsAre;
using CollectionsTest = EngineTest;

struct Switches : Component {
    static void Reflect(Type<Switches>& type) { type.Field("table", &Switches::table); }

    StringBoolDictionary table;
};

TEST_F(CollectionsTest, ADictionaryLoadsFromArraysOrPairs) {
    // In the first form, the second a replaces the value 1 by 3 but keeps the first place, and the
    // value 4 without a key is ignored. Too few values are an error instead.
    for (const char* text :
         {R"({"keys": ["a", "b", "a"], "values": [1, 2, 3, 4]})", R"([["a", 3], ["b", 2]])"}) {
        const auto table = Json::ReadRecord<StringIntDictionary>(text);
        EXPECT_THAT(table.Keys(), ElementsAre("a", "b"));
        EXPECT_THAT(table.Values(), ElementsAre(3, 2));
    }
    EXPECT_THROW(Json::ReadRecord<StringIntDictionary>(R"({"keys": ["a", "b"], "values": [1]})"),
                 std::out_of_range);
    EXPECT_THROW(Json::ReadRecord<StringIntDictionary>(R"([["a"]])"), ValueError);
}

TEST_F(CollectionsTest, ADictionarysValuesMayBeAssetsOrRecords) {
    const auto sounds =
        FromValue<StringAudioDictionary>(Json::Parse(R"([["hit", "blip_1"]])"), SceneResolver());
    EXPECT_EQ(sounds.Item("hit")->name, "blip_1");

    StringGradientDictionary skies;
    skies.Add("dusk", Gradient{{{0.0f, Colors::RED}, {1.0f, Colors::BLUE}}});
    EXPECT_EQ(FromValue<StringGradientDictionary>(ToValue(skies)).Item("dusk").Evaluate(1.0f), Colors::BLUE);
}

TEST_F(CollectionsTest, ANewKeyTakesThePlaceOfTheLastRemoved) {
    StringIntDictionary table;
    for (const char* key : {"a", "b", "c", "d"}) table.Add(key, 1);
    EXPECT_THROW(table.Add("a", 2), std::invalid_argument);
    // Only the key counts here: the entry goes although its value is 1 and not 99.
    EXPECT_TRUE(table.Remove(StringIntDictionary::Entry("a", 99)));
    EXPECT_TRUE(table.Remove("c"));
    EXPECT_THROW(table.Item("c"), std::out_of_range);
    table.SetItem("e", 5);
    // Removing a and then c leaves two gaps. The new key e fills the one from c, between b and d,
    // and the gap from a is left out when saving.
    EXPECT_EQ(ToValue(table), Json::Parse(R"({"keys": ["b", "e", "d"], "values": [1, 5, 1]})"));
}

TEST_F(CollectionsTest, ADictionaryIsCopiedWithItsComponent) {
    Registry::Add<Switches>(Module::Toolkit);
    const Ref<Switches> original = Spawn<Switches>();
    ReadValue(original->table, Json::Parse(R"({"keys": ["on"], "values": [true]})"));
    // One entry is loaded and one added in code, and the copy must have both.
    original->table.Add("off", false);
    EXPECT_THAT(Instantiate(original)->table.Values(), ElementsAre(true, false));
}

TEST_F(CollectionsTest, ConvolutionIsUnmirroredAndZeroAtTheRim) {
    const Grid grid{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
    const Grid kernel{{0, 0, 1}, {0, 0, 0}, {0, 100, 0}};
    // Starts with old values, so the zeros at the rim must really be written.
    Grid result = grid;
    Convolute(grid, kernel, ConvolutionMethod::ZeroOutOfBounds, result);
    // For the 5 in the middle, the kernel takes the 3 at its upper right once and the 8 below it
    // 100 times, which makes 803. A mirrored kernel would give 207.
    EXPECT_EQ(result, (Grid{{0, 0, 0}, {0, 803, 0}, {0, 1106, 0}, {0, 0, 0}}));
}

TEST_F(CollectionsTest, GridArithmeticAndWindows) {
    Grid grid{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(Transpose(grid), (Grid{{1, 4}, {2, 5}, {3, 6}}));
    EXPECT_THROW(HadamardProduct(grid, Transpose(grid)), std::out_of_range);
    // Three rows around row 1 would need a row 2, which this grid does not have.
    EXPECT_THROW(ComputeWindowCenteredAtPoint(grid, 3, 3, 1, 1), std::out_of_range);

    Grid window = ComputeWindowCenteredAtPoint(grid, 1, 3, 1, 1);
    // Division by 0 logs an error and leaves the window at 4, 5, 6, so the squares written to row
    // 0 below are 16, 25, 36.
    DivideInPlace(window, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Dividing by 0"));
    SetWindowValuesCenteredAtPoint(grid, HadamardProduct(window, window), 0, 1);
    EXPECT_EQ(grid, (Grid{{16, 25, 36}, {4, 5, 6}}));

    std::vector<float> values{3, 4};
    // Source and target are the same vector, and the length is 5.
    Normalize(values, values);
    EXPECT_THAT(values, ElementsAre(0.6f, 0.8f));
    // The sum wraps round on overflow.
    EXPECT_EQ(Sum(std::vector<int>{INT_MAX, 1}), INT_MIN);
}

TEST_F(CollectionsTest, AShuffleLeavesNothingInPlace) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string letters = "abc";
        Shuffle(letters);
        seen.insert(letters);
    }
    // These are the only two orders of three letters in which none keeps its place, and the set
    // sorts them.
    EXPECT_THAT(seen, ElementsAre("bca", "cab"));
}

TEST_F(CollectionsTest, APairReversesAndPrints) {
    Programming::Collections::Pair<int> pair(1, 2);
    EXPECT_EQ(pair.Reverse().ToString(), "(2,1)");
    // Still 1 and 2, since Reverse returns a new pair and only ReverseInPlace changes this one.
    EXPECT_EQ(pair.GetInstanciationString(), "new Pair<int>(1,2)");
    pair.ReverseInPlace();
    EXPECT_EQ(pair.First, 2);
}

}  // namespace
}  // namespace Orvane
