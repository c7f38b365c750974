/*
 * Rows for cheats that take a number: one with a slider, one with two step buttons. The shared
 * base holds the value and its range, clamps each change and writes the value to the text field.
 * TakeRange must run before Initialization, which shows the value that it has set. TriggerCheat
 * sends the value on, as an integer for whole-number cheats and as a float for the others.
 */
#include "input/cheat_menu/cheat_menu_number_rows.h"

#include "engine/core/text.h"
#include "engine/core/text_format.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/text/string_extensions.h"

namespace Orvane::DebugTools {

void CheatMenuAdvanced::Reflect(Type<CheatMenuAdvanced>& type) {
    type.Base<CheatMenuBase>();
    type.Field("m_LeftValueText", &CheatMenuAdvanced::m_LeftValueText);
    type.Field("m_RightValueText", &CheatMenuAdvanced::m_RightValueText);
    type.Field("m_ButtonTriggerParent", &CheatMenuAdvanced::m_ButtonTriggerParent);
    type.Field("m_CurrentValueField", &CheatMenuAdvanced::m_CurrentValueField);
}

void CheatMenuAdvanced::TakeRange(const CheatAttributeAdvancedBase& marker) {
    SetIsWholeNumbers(marker.IsWholeNumbers);
    m_MinValue = marker.MinValue;
    m_MaxValue = marker.MaxValue;
    // Comes last, because the default is clamped to the limits set above: with a range of 0 to 10,
    // a default of 12 becomes 10.
    SetCurrentCheatValue(marker.DefaultValue);
}

void CheatMenuAdvanced::Initialization() {
    m_ButtonTriggerParent->GetComponentInChildren<Button>()->onClick.Add(this,
                                                                         &CheatMenuAdvanced::OnClickedButton);
    m_CurrentValueField->onSubmit.Add(this, &CheatMenuAdvanced::OnInputFieldValidateInput);
    UpdateInputFieldValue();
}

void CheatMenuAdvanced::SetIsWholeNumbers(bool value) {
    m_IsWholeNumbers = value;
    m_CurrentValueField->contentType =
        value ? InputField::ContentType::Integer : InputField::ContentType::Decimal;
}

void CheatMenuAdvanced::OnInputFieldValidateInput(const std::string& text) {
    // The field may show a decimal comma, which the parser would skip as a group separator.
    SetCurrentCheatValue(StringExtensions::ToFloat(ReplaceAll(text, ",", ".")));
    // Shows the value really taken, which differs from the typed one when that was out of range.
    UpdateInputFieldValue();
    // Submitting calls the cheat even on a row that has a trigger button.
    TriggerCheat(m_CurrentCheatValue);
}

void CheatMenuAdvanced::SetCurrentCheatValue(float value) {
    m_CurrentCheatValue = Clamp(value, m_MinValue, m_MaxValue);
}

void CheatMenuAdvanced::UpdateInputFieldValue() {
    // Rounds only the shown text to two decimals: a decimal value of 1.237 reads 1.24, while the
    // cheat still gets 1.237.
    const double hundredths = std::nearbyint(static_cast<double>(m_CurrentCheatValue) * 100.0);
    m_CurrentValueField->SetText(NumberText(static_cast<float>(hundredths / 100.0)));
}

void CheatMenuAdvanced::TriggerCheat(float value) const {
    Send({m_IsWholeNumbers ? Value(TruncateToInt(value)) : Value(value)});
}

std::string CheatMenuAdvanced::NumberText(float value) const {
    return m_IsWholeNumbers ? ToText(TruncateToInt(value)) : ToText(value);
}

void CheatMenuSlider::Reflect(Type<CheatMenuSlider>& type) {
    type.Base<CheatMenuAdvanced>();
    type.Field("m_Slider", &CheatMenuSlider::m_Slider);
}

void CheatMenuSlider::SpecialInitialization(const SliderCheatAttribute& marker) {
    TakeRange(marker);
    m_LeftValueText->SetText(NumberText(m_MinValue));
    m_RightValueText->SetText(NumberText(m_MaxValue));
    m_Slider->minValue = m_MinValue;
    m_Slider->maxValue = m_MaxValue;
    // The starting value is set after the limits and before the listener is added, so setting it
    // cannot call the cheat.
    m_Slider->SetValue(m_CurrentCheatValue);
    m_Slider->onValueChanged.Add(this, &CheatMenuSlider::OnSliderValueChanged);
    m_NeedButtonToTriggerCheat = marker.NeedButtonToTriggerCheat;
    // Initialization below still finds the button, since destruction waits for the end of the
    // frame.
    if (!m_NeedButtonToTriggerCheat) m_ButtonTriggerParent->Destroy();
    Initialization();
}

void CheatMenuSlider::SetIsWholeNumbers(bool value) {
    CheatMenuAdvanced::SetIsWholeNumbers(value);
    m_Slider->wholeNumbers = value;
}

void CheatMenuSlider::OnInputFieldValidateInput(const std::string& text) {
    CheatMenuAdvanced::OnInputFieldValidateInput(text);
    m_Slider->SetValue(m_CurrentCheatValue);
}

void CheatMenuSlider::OnSliderValueChanged(float value) {
    SetCurrentCheatValue(value);
    UpdateInputFieldValue();
    // With a trigger button, moving the slider only prepares the value.
    if (!m_NeedButtonToTriggerCheat) TriggerCheat(m_CurrentCheatValue);
}

void CheatMenuSelection::Reflect(Type<CheatMenuSelection>& type) {
    type.Base<CheatMenuAdvanced>();
    type.Field("m_LeftButton", &CheatMenuSelection::m_LeftButton);
    type.Field("m_RightButton", &CheatMenuSelection::m_RightButton);
}

void CheatMenuSelection::SpecialInitialization(const SelectionCheatAttribute& marker) {
    TakeRange(marker);
    m_StepValue = marker.StepValue;
    // The side labels show the step here, not the ends of the range.
    m_LeftValueText->SetText("-" + NumberText(m_StepValue));
    m_RightValueText->SetText("+" + NumberText(m_StepValue));
    m_LeftButton->onClick.Add(this, &CheatMenuSelection::OnClickedLeftButton);
    m_RightButton->onClick.Add(this, &CheatMenuSelection::OnClickedRightButton);
    Initialization();
}

void CheatMenuSelection::SetCurrentCheatValue(float value) {
    CheatMenuAdvanced::SetCurrentCheatValue(value);
    CheckButton();
}

// Stepping changes the value without calling the cheat. A step past a limit stops on it: in a
// range of 0 to 10, 9 plus 3 gives 10, and a step back by 3 then gives 7.
void CheatMenuSelection::StepBy(float step) {
    SetCurrentCheatValue(m_CurrentCheatValue + step);
    UpdateInputFieldValue();
}

void CheatMenuSelection::CheckButton() {
    // Exact comparison is enough, because clamping sets the value to the limit itself.
    m_LeftButton->SetInteractable(m_CurrentCheatValue != m_MinValue);
    m_RightButton->SetInteractable(m_CurrentCheatValue != m_MaxValue);
}

}  // namespace Orvane::DebugTools
