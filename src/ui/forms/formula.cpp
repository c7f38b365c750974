/*
 * Computes an expression over form fields and feeds the result to a field that can itself be a
 * variable elsewhere. When the editing of a variable ends, `Evaluate` stores the new result with
 * the event on, which in turn wakes the formulas that use this field before the call returns. The
 * chain of fields at work is shared by the whole class, so a circle is noticed and cut.
 */
#include "ui/forms/formula.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/errors.h"
#include "foundation/debug.h"
#include "foundation/extensions/transform_extensions.h"
#include "math/formula/expression_evaluator.h"

namespace Orvane::UI::Widgets {

void Formula::Reflect(Type<Formula>& type) {
    type.Field("m_Variables", &Formula::m_Variables);
    type.Field("m_Formula", &Formula::m_Formula);
    type.Method("EvaluateFormula", &Formula::EvaluateFormula);
}

float Formula::EvaluateFormula() {
    std::vector<float> arguments;
    // The order matters, as a variable's position is its number in the formula.
    for (const Ref<FormattedInputField>& variable : m_Variables)
        arguments.push_back(variable->GetFloatValue());
    const float result = Programming::Math::ExpressionEvaluator::Evaluate(m_Formula, arguments);
    // Results of 5, infinity, infinity, 8 and NaN return 5, 5, 5, 8 and 8. The first infinity and
    // the NaN are logged, because a finite result arms the warning again.
    if (std::isfinite(result)) {
        isReportedNotANumber = false;
        return lastNumber = result;
    }
    if (!std::exchange(isReportedNotANumber, true)) {
        Debug::LogWarning(
            JoinText("The formula ", m_Formula, " on ", TransformExtensions::GetPath(GetTransform()),
                     " gives ", ToText(result), "; ", ToText(lastNumber), " stands in"),
            this);
    }
    return lastNumber;
}

std::vector<Ref<FormattedInputField>> Formula::PresentVariables() const {
    std::vector<Ref<FormattedInputField>> present;
    for (std::size_t i = 0; i < m_Variables.size(); ++i) {
        if (m_Variables[i]) {
            present.push_back(m_Variables[i]);
        } else {
            Debug::LogErrorCat("Variable #", i, " on formula input field ",
                               TransformExtensions::GetPath(GetTransform()), " is null");
        }
    }
    return present;
}

void FormulaInputField::Reflect(Type<FormulaInputField>& type) {
    type.Base<FormattedInputField>();
    type.Method("Evaluate", &FormulaInputField::Evaluate);
}

void FormulaInputField::Evaluate() {
    std::vector<FormulaInputField*>& chain = evaluating.Get();
    // If A and B feed each other, the chain is A, B when A is reached again: both are marked, and
    // the call returns without evaluating. A field that only led into the circle stands before A
    // and stays unmarked.
    if (const auto circle = std::ranges::find(chain, this); circle != chain.end()) {
        if (!isInReportedCircle)
            Debug::LogError("Formula input fields depend on each other in a circle", this);
        std::for_each(circle, chain.end(),
                      [](FormulaInputField* field) { field->isInReportedCircle = true; });
        return;
    }
    chain.push_back(this);
    Guarded(this, [&] { UpdateValue(ToText(m_Formula->EvaluateFormula()), true); });
    // Must pair with the push: an entry left behind would make the field's next evaluation look
    // like a circle.
    chain.pop_back();
}

}  // namespace Orvane::UI::Widgets
