/*
 * Drives the logging and line-drawing helpers, then takes the captured messages by level and
 * compares them. Values go in as mixed arguments, come out as one text and are matched whole.
 * Messages of the info level are wrapped in DEBUG_ONLY, so their expected number depends on the
 * build.
 */
#include "foundation/debug.h"

#include "engine/render/debug_lines.h"
#include "support/engine_test.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using DebugTest = EngineTest;

TEST_F(DebugTest, InformationAndItsArgumentsExistOnlyInDebugBuilds) {
    int evaluations = 0;
    DEBUG_ONLY(Debug::LogCat("call ", ++evaluations));
    EXPECT_EQ(evaluations, IS_DEBUG_BUILD ? 1 : 0);
    // With evaluations at 0, Times(0) demands that the line is absent, so one statement serves
    // both builds.
    EXPECT_THAT(TakeLog(Log::Level::Info), testing::Contains("call 1").Times(evaluations));
}

TEST_F(DebugTest, JoinsAndFormatsValues) {
    Debug::LogErrorCat("a", nullptr, 3);
    Debug::LogErrorFormat(&owner, "{0:0.0} s", 1.26f);
    // The empty optional prints as nothing, which leaves just "b".
    Debug::LogWarningFormat("{1}{0}", "b", std::optional<int>());
    Debug::Assert(false, "never shown");
    EXPECT_THAT(TakeErrors(), ElementsAre("a3", "1.3 s"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("b"));
}

TEST_F(DebugTest, AFormatFillsWhatItCanAndNeverThrows) {
    // The arguments are 42, "lap", 0.125 and -1, so {4} is the first index without a value. A
    // placeholder that can't be filled stays in the text as written.
    const std::pair<const char*, const char*> cases[] = {
        {"[{0,5}|{0,-5}|{1,2}|{1, 4}]", "[   42|42   |lap| lap]"},
        {"{0:D3} {0:X} {0,6:x4} {3:X} {2:E2} {2:P1} {2:F}", "042 2A   002a FFFFFFFF 1.25E-001 12.5 % 0.13"},
        {"{{{0}}}", "{42}"},
        {"{4} {0:Q} {x} {} {2:D} {0,z} {0,1000000} {0", "{4} {0:Q} {x} {} {2:D} {0,z} {0,1000000} {0"},
        {"}{0}{1:D}}", "}42lap}"},
    };
    std::vector<std::string> expected;
    for (const auto& [format, logged] : cases) {
        Debug::LogErrorFormat(format, 42, "lap", 0.125, -1);
        expected.push_back(logged);
    }
    Debug::LogWarningFormat(&owner, "{0} of {1}", 1);
    DEBUG_ONLY(Debug::LogFormat("{0:X} {1}", 1.5));

    EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(expected));
    EXPECT_THAT(TakeWarnings(), ElementsAre("1 of {1}"));
    EXPECT_THAT(TakeLog(Log::Level::Info), testing::Contains("{0:X} {1}").Times(IS_DEBUG_BUILD ? 1 : 0));
}

TEST_F(DebugTest, ARayLastsForItsDuration) {
    Debug::DrawRay({}, Axis::UP, Colors::RED, 0.5f);
    Debug::DrawLine({}, Axis::UP);
    // After 0.25 of its 0.5 seconds the ray remains, while the line drawn without a duration is
    // gone.
    RunSeconds(0.25);
    EXPECT_EQ(DebugLines::Count(), 1);
}

}  // namespace
}  // namespace Orvane
