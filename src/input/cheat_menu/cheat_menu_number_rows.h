#pragma once

#include "input/cheat_menu/cheat_menu_rows.h"

namespace Engine {
class InputField;
class Slider;
}  // namespace Engine

namespace Orvane::DebugTools {

/// A row that gathers a number. It has a field to type it in and a button to send it.
class CheatMenuAdvanced : public CheatMenuBase {
public:
    static void Reflect(Type<CheatMenuAdvanced>& type);

    Ref<Label> m_LeftValueText, m_RightValueText;
    Ref<SceneObject> m_ButtonTriggerParent;
    Ref<InputField> m_CurrentValueField;

protected:
    /// Takes the kind of number, the range and the first value.
    void TakeRange(const CheatAttributeAdvancedBase& marker);
    void Initialization();
    virtual void SetIsWholeNumbers(bool value);
    virtual void OnInputFieldValidateInput(const std::string& text);
    /// Keeps it within the range.
    virtual void SetCurrentCheatValue(float value);
    void UpdateInputFieldValue();
    void TriggerCheat(float value) const;
    /// A whole number is written out in full.
    std::string NumberText(float value) const;

    float m_CurrentCheatValue = 0.0f;
    float m_MinValue = 0.0f;
    float m_MaxValue = 0.0f;

private:
    void OnClickedButton() { TriggerCheat(m_CurrentCheatValue); }

    bool m_IsWholeNumbers = false;
};

class CheatMenuSlider final : public CheatMenuAdvanced {
public:
    static void Reflect(Type<CheatMenuSlider>& type);

    void SpecialInitialization(const SliderCheatAttribute& marker);

    Ref<Slider> m_Slider;

private:
    void SetIsWholeNumbers(bool value) override;
    void OnInputFieldValidateInput(const std::string& text) override;
    void OnSliderValueChanged(float value);

    bool m_NeedButtonToTriggerCheat = false;
};

/// Steps the number down and up without sending it.
class CheatMenuSelection final : public CheatMenuAdvanced {
public:
    static void Reflect(Type<CheatMenuSelection>& type);

    void SpecialInitialization(const SelectionCheatAttribute& marker);

    Ref<Button> m_LeftButton, m_RightButton;

private:
    void SetCurrentCheatValue(float value) override;
    void OnClickedLeftButton() { StepBy(-m_StepValue); }
    void OnClickedRightButton() { StepBy(m_StepValue); }
    void StepBy(float step);
    void CheckButton();

    float m_StepValue = 0.0f;
};

}  // namespace Orvane::DebugTools
