/*
 * Saves what the controls below a root hold, and writes it back on a click. Each write also raises
 * the control's event, so listeners run as after a real edit and formulas recompute from the
 * restored fields. Controls that have since been destroyed or moved out of the root are skipped.
 */
#include "ui/forms/clear_form_button.h"

#include <typeinfo>

namespace Orvane::UI::Widgets {

void ClearFormButton::Reflect(Type<ClearFormButton>& type) {
    type.Base<Button>();
    type.Field("m_RootObjectToReset", &ClearFormButton::m_RootObjectToReset);
    type.Method("ResetForm", &ClearFormButton::ResetForm);
}

void ClearFormButton::ResetForm() {
    const auto restore = [&](const auto& snapshot, auto reset) {
        for (const auto& [control, value] : snapshot) {
            if (control && control->GetTransform().IsWithin(*m_RootObjectToReset)) reset(*control, value);
        }
    };
    restore(m_InputFieldValues, ResetInputField);
    restore(m_FormattedInputFieldValues, ResetInputField);
    restore(m_DropdownValues, ResetDropdown);
}

void ClearFormButton::ResetInputField(InputField& field, const std::string& text) {
    field.SetText(text);
    // In a formatted field the listener from its constructor answers first: it takes the bare
    // `Value` just set as text, stores it and shows it through the format again.
    field.onEndEdit.Raise(text);
}

void ClearFormButton::ResetDropdown(Dropdown& dropdown, int index) {
    // Silent, so that the event below is raised once by this method, whether or not the index
    // changes.
    dropdown.SetValue(index, Notify::No);
    dropdown.onValueChanged.Raise(dropdown.GetValue());
}

void ClearFormButton::Awake() {
    onClick.Add(this, &ClearFormButton::ResetForm);
    for (const Ref<InputField>& field :
         m_RootObjectToReset->GetComponentsInChildren<InputField>(Inactive::Include)) {
        const InputField& control = *field;
        // Compares the exact type, so a `FormulaInputField` matches neither branch and its result
        // is not saved.
        if (typeid(control) == typeid(InputField)) {
            m_InputFieldValues.emplace_back(field, field->Text());
        } else if (typeid(control) == typeid(FormattedInputField)) {
            m_FormattedInputFieldValues.emplace_back(field, field.As<FormattedInputField>()->Value);
        }
    }
    for (const Ref<Dropdown>& dropdown :
         m_RootObjectToReset->GetComponentsInChildren<Dropdown>(Inactive::Include)) {
        m_DropdownValues.emplace_back(dropdown, dropdown->GetValue());
    }
}

}  // namespace Orvane::UI::Widgets
