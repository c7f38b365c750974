/*
 * Keeps a number in two forms: `Value`, the bare text that gets parsed, and the field's text,
 * which is that number run through the format. The end of an edit hands the text to `UpdateValue`,
 * which stores it if it is a number and redraws the field. A click puts the bare text back for
 * editing.
 */
#include "ui/forms/formatted_input_field.h"

#include "engine/core/number_parsing.h"
#include "engine/core/text_format.h"
#include "foundation/debug.h"
#include "foundation/extensions/transform_extensions.h"

namespace Orvane::UI::Widgets {

void FormattedInputField::Reflect(Type<FormattedInputField>& type) {
    type.Base<InputField>();
    type.Field("Value", &FormattedInputField::Value);
    type.Field("Format", &FormattedInputField::Format);
    type.Field("NumberGroupSeparator", &FormattedInputField::NumberGroupSeparator);
    type.Field("RemoveTrailingZeros", &FormattedInputField::RemoveTrailingZeros);
    type.Field("ClearOnClick", &FormattedInputField::ClearOnClick);
    type.Method(
        "UpdateValue",
        +[](FormattedInputField& field, std::string value) { field.UpdateValue(std::move(value)); });
    type.Method("GetFloatValue", &FormattedInputField::GetFloatValue);
}

FormattedInputField::FormattedInputField() {
    // Not left to `Awake`: a listener that awoke earlier would be called first, and read the old `Value`.
    onEndEdit.Add(this, [this](const std::string& value) { UpdateValue(value); });
}

void FormattedInputField::UpdateValue(std::string value, bool triggerEvent) {
    const std::size_t zeros = value.find_first_not_of('0');
    // "007" becomes "7" and "0.5" becomes ".5". A text of zeros alone stays whole, or "0" would
    // turn into an empty entry.
    if (RemoveTrailingZeros && zeros != value.npos) value.erase(0, zeros);
    if (value.empty() || TryParseFloat(value)) {
        Value = std::move(value);
    } else {
        Debug::LogWarning(
            JoinText("\"", value, "\" is no number; ", TransformExtensions::GetPath(GetTransform()),
                     " keeps ", Value.empty() ? "0" : Value),
            this);
    }

    const NumberFormat numbers{.decimalSeparator = ",", .groupSeparator = NumberGroupSeparator};
    // Starts from the stored `Value`, so after a refused entry the old number shows again.
    SetText(FormatText(numbers, Format, {GetFloatValue()}));
    // This also calls the field's own listener, which comes back here with `triggerEvent` false
    // and so ends the recursion. An empty `Value` goes out as "0", which that listener then
    // stores.
    if (triggerEvent) onEndEdit.Raise(Value.empty() ? "0" : Value);
}

float FormattedInputField::GetFloatValue() const {
    return Value.empty() ? 0.0f : ParseFloat(Value);
}

void FormattedInputField::OnPointerClick(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    // Not just hidden: from here on the field counts as 0 until a number is entered.
    if (ClearOnClick) Value.clear();
    SetText(Value);
    InputField::OnPointerClick(event);
    // Comes last, so that the whole text ends up selected whatever the base class does with the
    // click.
    SelectAll();
}

}  // namespace Orvane::UI::Widgets
