#pragma once

#include <queue>
#include <string_view>

#include "math/formula/expression_token.h"

namespace Orvane::Programming::Math::ShuntingYardAlgorithm {

/// The numerals, variables and operators of an infix formula, in postfix order. Spaces and quoted text are
/// dropped. Throws `std::invalid_argument` for an unknown character or unbalanced parentheses.
std::queue<ExpressionToken> PostFix(std::string_view formula);

}  // namespace Orvane::Programming::Math::ShuntingYardAlgorithm
