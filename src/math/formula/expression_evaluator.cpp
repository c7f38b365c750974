/*
 * Computes a formula by running its postfix tokens over a stack of values. Operands push a value,
 * an operator replaces the top two with its result, and exactly one value must remain.
 */
#include "math/formula/expression_evaluator.h"

#include <fmt/format.h>

#include <stack>
#include <stdexcept>

#include "foundation/text/string_extensions.h"
#include "math/formula/shunting_yard_algorithm.h"

namespace Orvane::Programming::Math::ExpressionEvaluator {
namespace {

float ValueOf(const ExpressionToken& operand, std::span<const float> args) {
    if (operand.TokenType == ExpressionTokenType::Numeral) return StringExtensions::ToFloat(operand.RawValue);

    // The tokenizer gathers this text from digits and points only, so no minus sign gets here.
    const int index = StringExtensions::ToInt(operand.RawValue);
    if (index >= std::ssize(args))
        throw std::out_of_range(fmt::format("The formula has no argument {}", index));
    return args[index];
}

}  // namespace

float Evaluate(std::string_view formula, std::span<const float> args) {
    std::stack<float> values;
    const auto pop = [&] {
        if (values.empty()) {
            throw std::invalid_argument(fmt::format("An operand is missing in the formula \"{}\"", formula));
        }
        const float top = values.top();
        values.pop();
        return top;
    };

    for (auto tokens = ShuntingYardAlgorithm::PostFix(formula); !tokens.empty(); tokens.pop()) {
        const ExpressionToken& token = tokens.front();
        if (token.Operator) {
            // The right operand was pushed last, so it comes off first: "8-3" arrives as 8 3 - and
            // gives 5.
            const float right = pop();
            const float left = pop();
            values.push(token.Operator->m_Operation(left, right));
        } else {
            values.push(ValueOf(token, args));
        }
    }

    // For example, "2{0}" leaves two values. An empty formula leaves none, and the last pop
    // throws.
    if (values.size() > 1) {
        throw std::invalid_argument(fmt::format("An operator is missing in the formula \"{}\"", formula));
    }
    return pop();
}

}  // namespace Orvane::Programming::Math::ExpressionEvaluator
