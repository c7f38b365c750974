#pragma once

#include "engine/ui/input_field.h"
#include "ui/forms/form_validator.h"

namespace Orvane::UI::Widgets {

/// Judges an input field's text, or the number that it stands for. Where a number is wanted, any other text
/// is invalid.
class InputFieldFormValidator : public FormValidator {
public:
    enum class ValidationType { NotEmpty, Email, NotEqual, Equal, MoreOrEqual, More, LessOrEqual, Less };
    /// Where the number comes from: nowhere, the text, a formatted field's `Value`, or a listener.
    enum class ValidationValueComputationMethod { None, Numeral, FormattedFieldNumeral, CustomMethod };
    /// Its listeners read `GetRawValue` and answer with `SetNumeralValue`.
    using CustomValueComputationMethod = BoundEvent<Ref<InputFieldFormValidator>>;

    static void Reflect(Type<InputFieldFormValidator>& type);

    bool IsValid() override;
    std::string GetRawValue() const { return m_InputField->Text(); }
    /// From then on, equality is that of numbers rather than of texts.
    void SetNumeralValue(float value);

    ValidationType m_ValidationType = ValidationType::NotEmpty;
    ValidationValueComputationMethod m_ValueComputationMethodType = ValidationValueComputationMethod::None;
    std::string m_ValidationValue;  ///< What to compare with; a number is written in the invariant culture.
    CustomValueComputationMethod m_CustomComputationMethod;

private:
    void Awake() override;

    // Both give false for a text that is no number.
    bool ComputeNumeralValue();
    bool ParseNumeralValue(const std::string& text);

    Ref<InputField> m_InputField;
    float m_NumeralValue = 0.0f;
    bool m_NumeralValueSet = false;
};

}  // namespace Orvane::UI::Widgets
