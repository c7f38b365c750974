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
    EXPECT_THAT(TakeLog(Log::Level::Info), testing::Contains("call 1").Times(evaluations));
}

TEST_F(DebugTest, JoinsAndFormatsValues) {
    Debug::LogErrorCat("a", nullptr, 3);
    Debug::LogErrorFormat(&owner, "{0:0.0} s", 1.26f);
    Debug::LogWarningFormat("{1}{0}", "b", std::optional<int>());
    Debug::Assert(false, "never shown");
    EXPECT_THAT(TakeErrors(), ElementsAre("a3", "1.3 s"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("b"));
}

TEST_F(DebugTest, ARayLastsForItsDuration) {
    Debug::DrawRay({}, Axis::UP, Colors::RED, 0.5f);
    Debug::DrawLine({}, Axis::UP);
    RunSeconds(0.25);
    EXPECT_EQ(DebugLines::Count(), 1);
}

}  // namespace
}  // namespace Orvane
