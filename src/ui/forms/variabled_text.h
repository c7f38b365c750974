#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/forms/formula.h"

namespace Engine {
class Label;
}

namespace Orvane::UI::Widgets {

/// Keeps the placeholders in its object's label filled: {n} with variable n, {fn} with the value of formula
/// n, and {fn:x} with that value in euros. One that names nothing is logged, and stays.
class VariabledText : public Component {
public:
    static void Reflect(Type<VariabledText>& type);

    void UpdateText();
    /// Replaces the text that holds the placeholders.
    void UpdateOriginalText(std::string text);
    static float GetValue(Formula& formula) { return formula.EvaluateFormula(); }

    std::vector<Ref<Selectable>> m_Variables;  ///< Dropdowns and input fields.
    std::vector<Ref<Formula>> m_Formulas;

private:
    void Awake() override;

    // Each takes what stands between the braces, and gives nothing to leave the placeholder as it is.
    std::optional<std::string> FormulaText(std::string_view placeholder) const;
    std::optional<std::string> VariableText(std::string_view placeholder) const;

    Ref<Label> m_Text;
    std::string m_OriginalText;
    bool m_Ready = false;
};

}  // namespace Orvane::UI::Widgets
