/*
 * Describes the pieces a formula is cut into: each token has a kind and a text, and an operator
 * token also carries the precedence, associativity and function needed to order and apply it.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Orvane::Programming::Math {

enum class ExpressionTokenType { Variable, Operator, Numeral, OpenParentheses, CloseParentheses, String };
enum class ExpresionOperatorAssociativity { Left, Right };

using Operation = float (*)(float f1, float f2);

struct ExpressionOperator {
    // Not owned, so the characters must outlive the operator and its copies.
    std::string_view m_Op;
    // A higher number binds tighter.
    int m_Precedence;
    ExpresionOperatorAssociativity m_Associativity;
    Operation m_Operation;
};

struct ExpressionToken {
    explicit ExpressionToken(ExpressionTokenType tokenType, std::string value = "0")
        : TokenType(tokenType), RawValue(std::move(value)) {}
    ExpressionToken(ExpressionTokenType tokenType, ExpressionOperator op) : ExpressionToken(tokenType) {
        Operator = op;
    }

    ExpressionTokenType TokenType;
    std::string RawValue;
    std::optional<ExpressionOperator> Operator;  ///< On operator tokens only.
};

}  // namespace Orvane::Programming::Math
