/*
 * Checks how cheat methods are found through reflection and called with values chosen at run time.
 * The fixture registers three types under two modules, GetMethods collects the marked static
 * functions as MethodCall objects, and Invoke passes their ParameterValues on. The result is read
 * from the static field given, as a static function has no object to store it in.
 */
#include "foundation/cheats/methods.h"

#include "support/engine_test.h"

namespace Orvane::DebugTools {
namespace {

using testing::ElementsAre;

struct ToolkitCheats {
    static void Reflect(Type<ToolkitCheats>& type) {
        type.StaticMethod("TestGive", &Give).Mark(SelectionCheatAttribute("Give", 10, 5, 0, 99));
        // The same function without a mark, so that only the mark can decide whether it is listed.
        type.StaticMethod("TestUnmarked", &Give);
        type.Method(
                "TestNotStatic", +[](ToolkitCheats&) {})
            .Mark(CheatAttribute());
    }
    static void Give(int amount, std::string) { given = amount; }

    static inline int given = 0;
};

struct GameCheats {
    static void Reflect(Type<GameCheats>& type) {
        type.StaticMethod(
                "TestWin", +[] {})
            .Mark(DoOnceCheatAttribute());
    }
};

struct ExcludedCheats {
    static void Reflect(Type<ExcludedCheats>& type) {
        // Marked and static like the others, so this name alone keeps the type out of the list.
        type.Name("Orvane.GameTemplate.SnippetsOfOld.Cheats");
        type.StaticMethod(
                "TestExcluded", +[] {})
            .Mark(CheatAttribute());
    }
};

class MethodsTest : public EngineTest {
protected:
    MethodsTest() {
        // The toolkit is registered first, yet the game's cheats must come first in the result.
        Registry::Add<ToolkitCheats, ExcludedCheats>(Module::Toolkit);
        Registry::Add<GameCheats>(Module::Game);
    }

    static std::vector<std::string> TestCheats(bool onlyWithoutParameters) {
        std::vector<std::string> names;
        for (const MethodCall& call : Methods::GetMethods(onlyWithoutParameters)) {
            // Skips cheats without the prefix, so that others in the registry cannot disturb the
            // comparison.
            if (call.Method->name.starts_with("Test")) names.push_back(call.Method->name);
        }
        return names;
    }
};

TEST_F(MethodsTest, FindsMarkedStaticFunctionsOfTheGameAndThenTheToolkit) {
    EXPECT_THAT(TestCheats(false), ElementsAre("TestWin", "TestGive"));
    EXPECT_THAT(TestCheats(true), ElementsAre("TestWin"));
    EXPECT_TRUE(Methods::GetMethodsWithAssembly("Unknown", {}).empty());
}

TEST_F(MethodsTest, ACallStartsWithDefaultsAndTakesNewValues) {
    // The toolkit's cheats come last, which makes this one TestGive.
    MethodCall call = Methods::GetMethods(false).back();
    EXPECT_TRUE(call.Method->FindAttribute<SelectionCheatAttribute>()->IsWholeNumbers);
    // A number starts at 0 and the string as an empty Value, whatever numbers the attribute holds.
    EXPECT_EQ(call.ParameterValues, (Value::List{0, Value()}));

    call.ParameterValues = {7, "coins"};
    call.Invoke();
    EXPECT_EQ(ToolkitCheats::given, 7);
    // One value too few is an error, not a call with a default.
    call.ParameterValues.pop_back();
    EXPECT_THROW(call.Invoke(), ValueError);
}

}  // namespace
}  // namespace Orvane::DebugTools
