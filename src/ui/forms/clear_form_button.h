#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "ui/forms/formatted_input_field.h"

namespace Orvane::UI::Widgets {

/// Puts a form's input fields and dropdowns back to what they held when the button awoke. Formula fields
/// follow by themselves, and controls added since are left alone.
class ClearFormButton : public Button {
public:
    static void Reflect(Type<ClearFormButton>& type);

    void ResetForm();
    // Each raises the control's event even if nothing changes, so that all that depends on it catches up.
    static void ResetInputField(InputField& field, const std::string& text);
    static void ResetDropdown(Dropdown& dropdown, int index);

    Ref<Transform> m_RootObjectToReset;

private:
    void Awake() override;

    // In hierarchy order. Of a formatted field, the `Value` is kept.
    std::vector<std::pair<Ref<InputField>, std::string>> m_InputFieldValues;
    std::vector<std::pair<Ref<InputField>, std::string>> m_FormattedInputFieldValues;
    std::vector<std::pair<Ref<Dropdown>, int>> m_DropdownValues;
};

}  // namespace Orvane::UI::Widgets
