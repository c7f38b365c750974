#pragma once

#include <memory>
#include <string>

#include "foundation/orvane.h"

namespace Engine {
class Dropdown;
class Image;
class Sprite;
class Toggle;
}  // namespace Engine

namespace Orvane::UI::Widgets {

/// Judges the control on its object, for a mark beside it and for the form's `FormCheckValidation`.
class FormValidator : public Component {
public:
    enum class ValidationCallback { DoNothing, Checkmark };

    static void Reflect(Type<FormValidator>& type);

    virtual bool IsValid() = 0;
    /// Brings the mark up to date.
    void ValidateInput();

    ValidationCallback m_ValidationCallback = ValidationCallback::DoNothing;
    Ref<Image> m_ValidationGraphic;
    std::shared_ptr<Sprite> m_ValidationOKSprite;
    std::shared_ptr<Sprite> m_ValidationNOKSprite;
    std::string m_ErrorMessage;
    bool m_IsSubValidator = false;  ///< It only drives its mark, and never holds the form back.

private:
    void OnEnable() override { ValidateInput(); }
};

class ToggleFormValidator : public FormValidator {
public:
    enum class ValidationType { Checked, Unchecked };

    static void Reflect(Type<ToggleFormValidator>& type);

    bool IsValid() override;

    ValidationType m_ValidationType = ValidationType::Checked;

private:
    void Awake() override;

    Ref<Toggle> m_Toggle;
};

/// Wants any option but the first. Its mark follows a choice only where the dropdown's event is bound to
/// `ValidateInput`.
class DropdownFormValidator : public FormValidator {
public:
    enum class ValidationType { NonZero };

    static void Reflect(Type<DropdownFormValidator>& type);

    bool IsValid() override;

    ValidationType m_ValidationType = ValidationType::NonZero;

private:
    void Awake() override;

    Ref<Dropdown> m_Dropdown;
};

}  // namespace Orvane::UI::Widgets
