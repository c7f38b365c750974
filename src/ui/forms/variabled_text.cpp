/*
 * Fills the placeholders of a label's text with formula results and with what the form's controls
 * hold. `Awake` keeps the label's first text as the template and subscribes to the variables and
 * formulas; each of their events then builds the whole text anew from that template. Filling takes
 * two passes, formulas first, and each pass leaves the other's placeholders alone.
 */
#include "ui/forms/variabled_text.h"

#include <stdexcept>

#include "engine/core/function_ref.h"
#include "engine/core/number_formatting.h"
#include "engine/core/number_parsing.h"
#include "engine/core/text.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "foundation/debug.h"
#include "foundation/extensions/ui_extensions.h"

namespace Orvane::UI::Widgets {
namespace {

/// One pass, so that what a player has typed is never taken for a placeholder.
std::string FillPlaceholders(std::string_view text,
                             FunctionRef<std::optional<std::string>(std::string_view)> fill) {
    std::string filled;
    for (std::size_t close = text.find('}'); close != text.npos; close = text.find('}')) {
        // The nearest brace before the closing one is taken, so in "{a {0}" only "{0}" is a
        // placeholder and "{a " stays as text.
        const std::size_t open = text.rfind('{', close);
        const std::optional<std::string> value =
            open == text.npos ? std::nullopt : fill(text.substr(open + 1, close - open - 1));
        // Without a value the piece is copied up to and including its closing brace. If "b" has no
        // value and "0" gives 7, "{b} {0}" becomes "{b} 7".
        filled.append(text.substr(0, value ? open : close + 1)).append(value.value_or(""));
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

template <class T>
Ref<T> EntryAt(const std::vector<Ref<T>>& entries, std::string_view index) {
    const std::optional<int> number = TryParseInt(index);
    // An index that is no number, is negative or is past the end gives a null reference, just as
    // an empty entry does, so callers need a single test.
    return number && *number >= 0 && *number < std::ssize(entries) ? entries[*number] : Ref<T>();
}

std::nullopt_t ReportUnknown(std::string_view placeholder, const VariabledText* text) {
    Debug::LogError(JoinText("The placeholder {", placeholder, "} names nothing"), text);
    return std::nullopt;
}

/// For a variable that is no dropdown.
InputField& AsInputField(const Ref<Selectable>& variable) {
    const Ref<InputField> field = variable.As<InputField>();
    // `Awake` calls this for each variable that is no dropdown, so an unsupported control shows up
    // there, before the first text is built.
    if (!field) throw std::invalid_argument("Unsupported type");
    return *field;
}

}  // namespace

void VariabledText::Reflect(Type<VariabledText>& type) {
    type.Field("m_Variables", &VariabledText::m_Variables);
    type.Field("m_Formulas", &VariabledText::m_Formulas);
    type.Method("UpdateText", &VariabledText::UpdateText);
    type.Method("UpdateOriginalText", &VariabledText::UpdateOriginalText);
}

void VariabledText::UpdateText() {
    // `UpdateOriginalText` may be called before `Awake` has found the label, when there is nothing
    // to write to yet.
    if (!m_Ready) return;
    const std::string computed =
        FillPlaceholders(m_OriginalText, std::bind_front(&VariabledText::FormulaText, this));
    // What a player typed goes in last and is not scanned again. In the other order, a typed
    // "{f0}" would be replaced by a formula's result. "{f0} for {0}" becomes, say, "12 for {0}"
    // and then "12 for 3".
    m_Text->SetText(FillPlaceholders(computed, std::bind_front(&VariabledText::VariableText, this)));
}

void VariabledText::UpdateOriginalText(std::string text) {
    m_OriginalText = std::move(text);
    UpdateText();
}

void VariabledText::Awake() {
    m_Text = GetComponent<Label>();
    // Has to be read before the first `UpdateText`, which overwrites the label and with it the
    // placeholders.
    m_OriginalText = m_Text->Text();
    for (const Ref<Selectable>& variable : m_Variables) {
        if (const Ref<Dropdown> dropdown = variable.As<Dropdown>()) {
            dropdown->onValueChanged.Add(this, &VariabledText::UpdateText);
        } else {
            AsInputField(variable).onValueChanged.Add(this, &VariabledText::UpdateText);
        }
    }
    // Variables refresh the text at each change of value, formulas only when the editing of one of
    // their fields ends.
    for (const Ref<Formula>& formula : m_Formulas) formula->AddListener(this, &VariabledText::UpdateText);
    m_Ready = true;
    UpdateText();
}

std::optional<std::string> VariabledText::FormulaText(std::string_view placeholder) const {
    if (!placeholder.starts_with('f')) return std::nullopt;
    const std::vector<std::string_view> pieces = Split(placeholder.substr(1), ':');
    const Ref<Formula> formula = EntryAt(m_Formulas, pieces[0]);
    if (!formula) return ReportUnknown(placeholder, this);

    // Any text after the colon asks for money, whatever it says: for 1234, "f0:x" gives "1 234 €",
    // while "f0" and "f0:" give the bare number.
    const bool isMoney = pieces.size() > 1 && !pieces[1].empty();
    const float value = GetValue(*formula);
    return isMoney ? FormatNumber(value, "#,0 €", {.groupSeparator = " "}) : ToText(value);
}

std::optional<std::string> VariabledText::VariableText(std::string_view placeholder) const {
    // Still here only if the formula pass could not fill it, and that pass has already logged it.
    if (placeholder.starts_with('f')) return std::nullopt;
    // Only the part before a colon counts, so "0:price" means variable 0. Without a colon, `find`
    // gives `npos` and the whole placeholder is the index.
    const Ref<Selectable> variable = EntryAt(m_Variables, placeholder.substr(0, placeholder.find(':')));
    if (!variable) return ReportUnknown(placeholder, this);

    const Ref<Dropdown> dropdown = variable.As<Dropdown>();
    return dropdown ? UIExtensions::StringValue(*dropdown) : AsInputField(variable).Text();
}

}  // namespace Orvane::UI::Widgets
