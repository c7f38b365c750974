#pragma once

#include <string>
#include <vector>

#include "ui/forms/formatted_input_field.h"

namespace Orvane::UI::Widgets {

/// Arithmetic over the values of a form's fields.
class Formula : public Component {
public:
    static void Reflect(Type<Formula>& type);

    /// A result that is no number, such as that of a division by zero, is reported when it first comes, and
    /// the last one that was a number (at first 0, as for empty fields) stands in for it, so that the
    /// formula's field, its dependants and its texts all show the same.
    float EvaluateFormula();

    /// Calls `listener` whenever the editing of a variable ends. The two are as in `Event::Add`.
    template <class Owner, class Listener>
    void AddListener(Owner* owner, Listener listener) {
        for (const Ref<FormattedInputField>& variable : PresentVariables())
            variable->onEndEdit.Add(owner, listener);
    }

    std::vector<Ref<FormattedInputField>> m_Variables;
    std::string m_Formula;  ///< As for `ExpressionEvaluator`: {n} is variable n.

private:
    /// Logs those that are missing.
    std::vector<Ref<FormattedInputField>> PresentVariables() const;

    float lastNumber = 0.0f;
    bool isReportedNotANumber = false;
};

/// Shows the value of the `Formula` on its object, and may be a variable of further formulas.
class FormulaInputField : public FormattedInputField {
public:
    static void Reflect(Type<FormulaInputField>& type);

    void Evaluate();

private:
    void Awake() override { m_Formula = GetComponent<Formula>(); }
    void Start() override { m_Formula->AddListener(this, &FormulaInputField::Evaluate); }

    /// The fields whose new value is being passed on, the first cause first.
    static inline ClassWide<std::vector<FormulaInputField*>> evaluating;

    Ref<Formula> m_Formula;
    bool isInReportedCircle = false;
};

}  // namespace Orvane::UI::Widgets
