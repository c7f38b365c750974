/*
 * Decides whether an input field's content passes one chosen test. `IsValid` first obtains a
 * number if the computation method asks for one, and a failed parse settles the matter as invalid.
 * Only then is the test applied, to the text or to the number. The same path serves the end of an
 * edit, the enabling of the component and the check of the whole form, so custom listeners must
 * expect to be called at each of them.
 */
#include "ui/forms/input_field_form_validator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/number_parsing.h"
#include "engine/core/text.h"
#include "ui/forms/formatted_input_field.h"

namespace Orvane::UI::Widgets {
namespace {

bool IsLetterOrDigit(char c) {
    // Plain ASCII ranges, so the answer does not depend on the locale, and a byte outside ASCII is
    // refused.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// Whether it has something in it, and only letters, digits and those signs.
bool IsWord(std::string_view text, std::string_view signs) {
    return !text.empty() && std::ranges::all_of(text, [&](char c) {
        return IsLetterOrDigit(c) || signs.find(c) != signs.npos;
    });
}

bool IsAtom(std::string_view text) {
    return IsWord(text, "!#$%&'*+/=?^_{|}~-`");
}

bool IsDomainLabel(std::string_view text) {
    // `IsWord` has to come first: it rules out an empty text, for which `front` and `back` are
    // undefined.
    return IsWord(text, "-") && text.front() != '-' && text.back() != '-';
}

/// Written out, since a regular expression would recurse once for each character.
bool IsEmail(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == text.npos) return false;
    // The split is at the first @; a second one ends up in a label, where that sign is not
    // allowed. The domain "b.c" gives two labels and can pass, while "b" gives one and fails.
    const std::vector<std::string_view> labels = Split(text.substr(at + 1), '.');
    return std::ranges::all_of(Split(text.substr(0, at), '.'), IsAtom) && labels.size() >= 2 &&
           std::ranges::all_of(labels, IsDomainLabel);
}

}  // namespace

void InputFieldFormValidator::Reflect(Type<InputFieldFormValidator>& type) {
    type.Base<FormValidator>();
    type.Field("m_ValidationType", &InputFieldFormValidator::m_ValidationType);
    type.Field("m_ValueComputationMethodType", &InputFieldFormValidator::m_ValueComputationMethodType);
    type.Field("m_ValidationValue", &InputFieldFormValidator::m_ValidationValue);
    type.Field("m_CustomComputationMethod", &InputFieldFormValidator::m_CustomComputationMethod);
    type.Method("GetRawValue", &InputFieldFormValidator::GetRawValue);
    type.Method("SetNumeralValue", &InputFieldFormValidator::SetNumeralValue);
}

bool InputFieldFormValidator::IsValid() {
    if (!ComputeNumeralValue()) return false;
    const std::string& text = m_InputField->Text();
    // Parsed only when a test calls for it, since `m_ValidationValue` need not be a number for the
    // others.
    const auto limit = [&] { return ParseFloat(m_ValidationValue, NumberFormat()); };
    const auto isEqual = [&] {
        // Against "5", the text "05" is unequal under `None`, but equal under `Numeral`, where
        // both sides are the number 5.
        return m_NumeralValueSet ? m_NumeralValue == limit() : text == m_ValidationValue;
    };
    switch (m_ValidationType) {
        case ValidationType::NotEmpty:
            return !text.empty();
        case ValidationType::Email:
            return IsEmail(text);
        case ValidationType::NotEqual:
            return !isEqual();
        case ValidationType::Equal:
            return isEqual();
        case ValidationType::MoreOrEqual:
            return m_NumeralValue >= limit();
        case ValidationType::More:
            return m_NumeralValue > limit();
        case ValidationType::LessOrEqual:
            return m_NumeralValue <= limit();
        case ValidationType::Less:
            return m_NumeralValue < limit();
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    throw std::invalid_argument("Unknown validation type");
}

void InputFieldFormValidator::SetNumeralValue(float value) {
    m_NumeralValue = value;
    m_NumeralValueSet = true;
}

void InputFieldFormValidator::Awake() {
    m_InputField = GetComponent<InputField>();
    // A formatted field adds its own listener in its constructor, hence before this one, so
    // `Value` is already up to date when it is judged.
    m_InputField->onEndEdit.Add(this, &FormValidator::ValidateInput);
}

bool InputFieldFormValidator::ComputeNumeralValue() {
    using enum ValidationValueComputationMethod;
    switch (m_ValueComputationMethodType) {
        case Numeral:
            return ParseNumeralValue(m_InputField->Text());
        case FormattedFieldNumeral:
            // Needs a `FormattedInputField`. Its text may carry separators or a unit from the
            // format, while `Value` is the bare number.
            return ParseNumeralValue(m_InputField.As<FormattedInputField>()->Value);
        case CustomMethod:
            // Listeners have to answer before they return, because the comparison follows at once.
            // Without an answer the previous number stays in use.
            m_CustomComputationMethod.Raise(this);
            break;
        case None:
            break;
    }
    return true;
}

bool InputFieldFormValidator::ParseNumeralValue(const std::string& text) {
    const std::optional<float> number = TryParseFloat(text);
    // On failure the old number stays, but `IsValid` returns before reading it.
    if (number) SetNumeralValue(*number);
    return number.has_value();
}

}  // namespace Orvane::UI::Widgets
