/*
 * Turns the state of a control into a verdict, and the verdict into one of two sprites. The base
 * class drives the mark and leaves `IsValid` to its subclasses, which look up their control in
 * `Awake`. That has to happen before `OnEnable`, whose `ValidateInput` already reads the control.
 */
#include "ui/forms/form_validator.h"

#include "engine/render/sprite.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace Orvane::UI::Widgets {

void FormValidator::Reflect(Type<FormValidator>& type) {
    type.Field("m_ValidationCallback", &FormValidator::m_ValidationCallback);
    type.Field("m_ValidationGraphic", &FormValidator::m_ValidationGraphic);
    type.Field("m_ValidationOKSprite", &FormValidator::m_ValidationOKSprite);
    type.Field("m_ValidationNOKSprite", &FormValidator::m_ValidationNOKSprite);
    type.Field("m_ErrorMessage", &FormValidator::m_ErrorMessage);
    type.Field("m_IsSubValidator", &FormValidator::m_IsSubValidator);
    type.Method("ValidateInput", &FormValidator::ValidateInput);
}

void FormValidator::ValidateInput() {
    // Asked even under `DoNothing`, so whatever else a subclass does in `IsValid`, such as raising
    // an event to obtain a number, happens either way.
    const bool isValid = IsValid();
    if (m_ValidationCallback == ValidationCallback::Checkmark) {
        // The graphic is needed only here, so it may stay unset under `DoNothing`.
        m_ValidationGraphic->sprite = isValid ? m_ValidationOKSprite : m_ValidationNOKSprite;
    }
}

void ToggleFormValidator::Reflect(Type<ToggleFormValidator>& type) {
    type.Base<FormValidator>();
    type.Field("m_ValidationType", &ToggleFormValidator::m_ValidationType);
}

bool ToggleFormValidator::IsValid() {
    // If `Unchecked` is wanted, a toggle that is off is valid and one that is on is not.
    return m_ValidationType == (m_Toggle->IsOn() ? ValidationType::Checked : ValidationType::Unchecked);
}

void ToggleFormValidator::Awake() {
    m_Toggle = GetComponent<Toggle>();
    m_Toggle->onValueChanged.Add(this, &FormValidator::ValidateInput);
}

void DropdownFormValidator::Reflect(Type<DropdownFormValidator>& type) {
    type.Base<FormValidator>();
    type.Field("m_ValidationType", &DropdownFormValidator::m_ValidationType);
}

bool DropdownFormValidator::IsValid() {
    return m_Dropdown->GetValue() != 0;
}

void DropdownFormValidator::Awake() {
    m_Dropdown = GetComponent<Dropdown>();
}

}  // namespace Orvane::UI::Widgets
