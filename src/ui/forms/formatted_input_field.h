#pragma once

#include <string>

#include "engine/ui/input_field.h"
#include "foundation/orvane.h"

namespace Orvane::UI::Widgets {

/// A number field that shows its value through a format, and the bare number while it is edited.
class FormattedInputField : public InputField {
public:
    static void Reflect(Type<FormattedInputField>& type);

    FormattedInputField();

    /// Stores and shows a number. Any other text is reported and leaves `Value` as it was. `triggerEvent`
    /// raises `onEndEdit` with `Value`.
    void UpdateValue(std::string value, bool triggerEvent = false);
    /// An empty `Value` is 0.
    float GetFloatValue() const;

    void OnPointerClick(const PointerEvent& event) override;

    std::string Value;           ///< The number as it was entered.
    std::string Format = "{0}";  ///< As for `FormatText`; the decimal separator is a comma.
    std::string NumberGroupSeparator;
    bool RemoveTrailingZeros = false;  ///< Drops the zeros that an entry starts with.
    bool ClearOnClick = false;
};

}  // namespace Orvane::UI::Widgets
