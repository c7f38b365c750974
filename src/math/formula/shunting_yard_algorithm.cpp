/*
 * Turns an infix formula into postfix order in two passes. Tokenizer cuts the text into tokens and
 * attaches the table entry to each operator, then PostFix sends operands straight to the output
 * and holds operators back on a stack until their right operand is out. "(1+2)*3" becomes 1 2 + 3
 * *. Missing operands or operators are not noticed here.
 */
#include "math/formula/shunting_yard_algorithm.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <stack>
#include <stdexcept>
#include <vector>

namespace Orvane::Programming::Math::ShuntingYardAlgorithm {
namespace {

using enum ExpressionTokenType;
using enum ExpresionOperatorAssociativity;

float Power(float f1, float f2) {
    return std::pow(f1, f2);
}
float Multiply(float f1, float f2) {
    return f1 * f2;
}
float Divide(float f1, float f2) {
    return f1 / f2;
}
float Add(float f1, float f2) {
    return f1 + f2;
}
float Substract(float f1, float f2) {
    return f1 - f2;
}

// FindOperator compares only the first character of each name, so no two entries may share one.
constexpr auto m_Tokens = std::to_array<ExpressionOperator>({
    {"^", 4, Right, Power},
    {"*", 3, Left, Multiply},
    {"/", 3, Left, Divide},
    {"+", 2, Left, Add},
    {"-", 2, Left, Substract},
});

class Tokenizer {
public:
    explicit Tokenizer(std::string_view formula) : formula(formula) {}

    // Moves the tokens out, so a tokenizer serves for one call only.
    std::vector<ExpressionToken> Tokenize() && {
        for (const char character : formula) {
            // A space does not end a number: "1 0" reads as 10.
            if (character == ' ') continue;
            // Digits within quotes go to ReadSymbol instead, which adds them to the quotation.
            if (!quoted && (character == '.' || (character >= '0' && character <= '9'))) {
                number += character;
            } else {
                // Must come before the symbol is read: the "}" of "{0}" clears inBraces, and the 0
                // would then become a numeral.
                FlushNumber();
                ReadSymbol(character);
            }
        }
        // A number at the very end has no symbol after it to flush it.
        FlushNumber();
        return std::move(tokens);
    }

private:
    void FlushNumber() {
        if (!number.empty()) tokens.emplace_back(inBraces ? Variable : Numeral, std::exchange(number, {}));
    }

    void ReadSymbol(char symbol) {
        if (symbol == '(' || symbol == ')') {
            tokens.emplace_back(symbol == '(' ? OpenParentheses : CloseParentheses);
        } else if (symbol == '{' || symbol == '}') {
            inBraces = symbol == '{';
        } else if (symbol == '"') {
            if (quoted) tokens.emplace_back(String, std::exchange(quotation, {}));
            quoted = !quoted;
        } else if (quoted) {
            quotation += symbol;
        } else {
            tokens.emplace_back(Operator, FindOperator(symbol));
        }
    }

    const ExpressionOperator& FindOperator(char symbol) const {
        for (const ExpressionOperator& op : m_Tokens) {
            if (op.m_Op.front() == symbol) return op;
        }
        throw std::invalid_argument(fmt::format("Unknown character in the formula \"{}\"", formula));
    }

    std::string_view formula;
    std::vector<ExpressionToken> tokens;
    std::string number;
    std::string quotation;
    bool quoted = false;
    bool inBraces = false;
};

// At equal precedence a left-associative operator lets the waiting one out first, so 8-3-2 is
// (8-3)-2 = 3. A right-associative one does not, so 2^3^2 is 2^(3^2) = 512.
bool GoesBefore(const ExpressionOperator& waiting, const ExpressionOperator& next) {
    return next.m_Associativity == Left ? next.m_Precedence <= waiting.m_Precedence
                                        : next.m_Precedence < waiting.m_Precedence;
}

[[noreturn]] void ThrowMismatch() {
    throw std::invalid_argument("Mismatched parentheses");
}

}  // namespace

std::queue<ExpressionToken> PostFix(std::string_view formula) {
    std::queue<ExpressionToken> output;
    std::stack<ExpressionToken> waiting;
    // An open parenthesis carries no operator, so it stops every release loop and shields what
    // waits below it.
    const auto hasOperatorOnTop = [&] { return !waiting.empty() && waiting.top().Operator; };
    const auto release = [&] {
        output.push(waiting.top());
        waiting.pop();
    };

    for (const ExpressionToken& token : Tokenizer(formula).Tokenize()) {
        switch (token.TokenType) {
            case Variable:
            case Numeral:
                output.push(token);
                break;
            case Operator:
                while (hasOperatorOnTop() && GoesBefore(*waiting.top().Operator, *token.Operator)) release();
                waiting.push(token);
                break;
            case OpenParentheses:
                waiting.push(token);
                break;
            case CloseParentheses:
                while (hasOperatorOnTop()) release();
                // The loop stopped at the matching open parenthesis, or emptied the stack because
                // there is none.
                if (waiting.empty()) ThrowMismatch();
                // Drops the open parenthesis, which never reaches the output.
                waiting.pop();
                break;
            case String:
                break;
        }
    }
    while (hasOperatorOnTop()) release();
    // Anything still waiting is a parenthesis that was never closed.
    if (!waiting.empty()) ThrowMismatch();
    return output;
}

}  // namespace Orvane::Programming::Math::ShuntingYardAlgorithm
