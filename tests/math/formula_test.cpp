/*
 * Checks the evaluator that turns a formula in text form, with numbered arguments in braces, into
 * one float, and the kind of exception it throws for each sort of bad input.
 */
#include <gmock/gmock.h>

#include "engine/core/number_format.h"
#include "math/formula/expression_evaluator.h"

namespace Orvane::Programming::Math {
namespace {

using ExpressionEvaluator::Evaluate;

TEST(Formula, FollowsPrecedenceAndAssociativity) {
    const std::vector<float> args{3, 4};
    // Powers group from the right, so 2^3^2 is 2^9 = 512, while division and subtraction group
    // from the left. Spaces vanish, even between digits, and quoted text and empty braces are
    // skipped.
    const std::pair<const char*, float> cases[] = {
        {"2+3*4", 14},   {"(2+3)*4", 20},     {"8/4/2", 1},      {"9-3-2", 4},
        {"2^3^2", 512},  {"2*3^2", 18},       {"{0}*{1}", 12},   {"2 3", 23},
        {"{}1.5", 1.5f}, {"2\"5 kg+\"*3", 6}, {"1/0", INFINITY},
    };
    for (const auto& [formula, value] : cases) EXPECT_EQ(Evaluate(formula, args), value) << formula;
}

TEST(Formula, RejectsWhatItCannotRead) {
    const std::vector<float> args{3};
    // There is no leading minus and no implied multiplication, so "-3" and "(3)(4)" are both
    // refused.
    for (const char* formula : {"", "-3", "3+", "2x+3", "2\xC2\xB5", "(3)(4)", "2{0}"}) {
        EXPECT_THROW(Evaluate(formula, args), std::invalid_argument) << formula;
    }
    for (const char* formula : {"(1+2", "1+2)"}) {
        EXPECT_THAT([&] { Evaluate(formula); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Mismatched parentheses")));
    }
    EXPECT_THROW(Evaluate("{0.5}", args), Engine::FormatError);
    EXPECT_THROW(Evaluate("1.2.3"), Engine::FormatError);
    EXPECT_THROW(Evaluate("{1}", args), std::out_of_range);
}

}  // namespace
}  // namespace Orvane::Programming::Math
