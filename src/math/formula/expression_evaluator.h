#pragma once

#include <span>
#include <string_view>

namespace Orvane::Programming::Math::ExpressionEvaluator {

/// The value of a formula such as "({0}+{1})*2", where {n} is `args[n]`. It may use + - * / ^ and
/// parentheses; there is no unary minus. Throws for a malformed formula or a missing argument.
float Evaluate(std::string_view formula, std::span<const float> args = {});

}  // namespace Orvane::Programming::Math::ExpressionEvaluator
