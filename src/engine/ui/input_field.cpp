/*
 * Edits one line of text with the keyboard while the control is selected. A click starts the
 * editing and places the caret; each frame's UpdateSelected event then applies typed text,
 * erasing, caret keys and submit, in that order. Every change to the text goes through SetText,
 * and every caret move through MoveCaret, which also drops the selection. Caret positions count
 * characters, while the text is stored as UTF-8, so edits decode it first and encode it again.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/device/input.h"

namespace Engine {
namespace {

constexpr float CARET_WIDTH = 4.0f;
constexpr float BLINK_SECONDS = 1.0f;
constexpr float SELECTION_ALPHA = 0.35f;

int LengthOf(const std::string& text) {
    return static_cast<int>(Utf8::Decode(text).size());
}

}  // namespace

void InputField::Reflect(Type<InputField>& type) {
    type.Base<Selectable>();
    type.Field("text", &InputField::Text,
               [](InputField& field, std::string text) { field.SetText(std::move(text), Notify::No); });
    type.Field("contentType", &InputField::contentType);
    type.Field("characterLimit", &InputField::characterLimit);
    type.Field("label", &InputField::label);
    type.Field("placeholder", &InputField::placeholder);
    type.Field("caret", &InputField::caret);
    type.Field("onValueChanged", &InputField::onValueChanged);
    type.Field("onSubmit", &InputField::onSubmit);
    type.Field("onEndEdit", &InputField::onEndEdit);
    type.State("isEditing", &InputField::IsEditing);
    type.Method(
        "SetText", +[](InputField& field, std::string text) { field.SetText(std::move(text)); });
}

void InputField::SetText(std::string newText, Notify notify) {
    if (newText == text) return;
    text = std::move(newText);
    // A shorter text must not leave the caret past its end.
    caretIndex = std::min(caretIndex, LengthOf(text));
    if (IsActiveAndEnabled()) Show();
    // Listeners get a copy, since one of them may set the text again during the call.
    if (notify == Notify::Yes) onValueChanged.Raise(std::string(text));
}

void InputField::BeginEditing() {
    if (isEditing || !AcceptsInput()) return;
    // Selecting first lets the previously selected control end its own editing before this one
    // starts.
    Select();
    isEditing = true;
    MoveCaret(LengthOf(text));
}

void InputField::EndEditing() {
    // The flag drops before the event, so a second call made by a listener returns at once and
    // each edit ends only once.
    if (!std::exchange(isEditing, false)) return;
    // Brings the start of a long text back into view and hides the caret.
    MoveCaret(0);
    onEndEdit.Raise(std::string(text));
}

void InputField::SelectAll() {
    // Has no effect outside editing, so BeginEditing has to come first.
    isAllSelected = isEditing && !text.empty();
    ShowCaret();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    BeginEditing();
    if (!isEditing || !label) return;
    const RectTransform& rect = label->GetRect();
    const float x = rect.InverseTransformPoint({event.position, 0.0f}).x - rect.LocalRect().x;
    // Counts the letters whose middle lies left of the click, which gives the nearest gap. With
    // letters 10 wide, a click at 16 passes the middles 5 and 15 and puts the caret at 2.
    MoveCaret(static_cast<int>(std::ranges::count_if(label->Lines().letters, [x](const Letter& letter) {
        return letter.origin.x + letter.advance * 0.5f < x;
    })));
}

void InputField::OnUpdateSelected(const PointerEvent&) {
    if (!isEditing) return;
    // The control may have been switched off during the edit.
    if (!AcceptsInput()) return EndEditing();
    for (const char32_t code : Utf8::Decode(Input::TypedText())) Insert(code);
    if (Input::WasKeyTyped(Key::Backspace)) Erase(caretIndex - 1);
    if (Input::WasKeyTyped(Key::Delete)) Erase(caretIndex);
    ReadCaretKeys();
    // Needed in every frame, even without input, to make the caret blink.
    ShowCaret();
    if (Input::WasKeyPressed(Key::Return)) onSubmit.Raise(std::string(text));
    if (Input::WasKeyPressed(Key::Return) || Input::WasKeyPressed(Key::Escape)) EndEditing();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // A hidden field would otherwise stay in editing; its listeners still get the text.
    EndEditing();
}

void InputField::ReadCaretKeys() {
    if (Input::WasKeyTyped(Key::LeftArrow)) MoveCaret(caretIndex - 1);
    if (Input::WasKeyTyped(Key::RightArrow)) MoveCaret(caretIndex + 1);
    if (Input::WasKeyPressed(Key::Home)) MoveCaret(0);
    if (Input::WasKeyPressed(Key::End)) MoveCaret(LengthOf(text));
}

void InputField::Insert(char32_t code) {
    // A full selection counts as an empty text, so the new character replaces it and a reached
    // limit does not block it. A refused character leaves text and selection alone.
    std::u32string characters = isAllSelected ? U"" : Utf8::Decode(text);
    const int index = isAllSelected ? 0 : caretIndex;
    if (!Allows(code, characters, index)) return;
    SetText(Utf8::Encode(characters.insert(index, 1, code)));
    MoveCaret(index + 1);
}

void InputField::Erase(int index) {
    std::u32string characters = Utf8::Decode(text);
    if (!isAllSelected && (index < 0 || index >= std::ssize(characters))) return;
    SetText(isAllSelected ? "" : Utf8::Encode(characters.erase(index, 1)));
    // The index suits both keys. In "abc" with the caret at 2, Backspace erases index 1 and leaves
    // the caret there; Delete erases index 2 and the caret stays at 2. After a full selection it
    // is clamped to 0.
    MoveCaret(index);
}

bool InputField::Allows(char32_t code, const std::u32string& current, int index) const {
    // Control characters are refused for every content type, and so is any character once the
    // limit is reached.
    if (code < U' ' || (characterLimit > 0 && std::ssize(current) >= characterLimit)) return false;
    if (contentType == ContentType::Standard) return true;
    // Nothing may go in front of a leading minus sign, not even another one.
    if (index == 0 && current.starts_with(U'-')) return false;
    if (code == U'-') return index == 0;
    if (code == U'.' || code == U',') {
        // Either separator may be typed, but only one in all: "1.5" takes no further point or
        // comma.
        return contentType == ContentType::Decimal && current.find_first_of(U".,") == current.npos;
    }
    return code >= U'0' && code <= U'9';
}

void InputField::MoveCaret(int index) {
    caretIndex = Clamp(index, 0, LengthOf(text));
    // Restarts the blink, so the caret is lit right after each move.
    caretMovedAt = Time::Real();
    isAllSelected = false;
    ShowCaret();
}

float InputField::OffsetOf(int index) const {
    const std::vector<Letter>& letters = label->Lines().letters;
    if (index <= 0 || letters.empty()) return 0.0f;
    // The gap before a character is the right edge of the letter before it; an index past the last
    // letter gives the end of the text.
    const Letter& before = letters[std::min<std::size_t>(index, letters.size()) - 1];
    return before.origin.x + before.advance;
}

void InputField::Show() {
    if (label) label->SetText(text);
    if (placeholder) placeholder->SetEnabled(text.empty());
    ShowCaret();
}

void InputField::ShowCaret() {
    if (!label || !caret) return;
    const float x = OffsetOf(isAllSelected ? LengthOf(text) : caretIndex);
    // Lit for the first half of each blink period.
    const bool isLit = std::fmod(Time::Real() - caretMovedAt, BLINK_SECONDS) < BLINK_SECONDS * 0.5f;
    caret->color.a = isAllSelected ? SELECTION_ALPHA : isEditing && isLit ? 1.0f : 0.0f;
    RectTransform& bar = caret->GetRect();
    // Over a selection the bar stretches from the start of the text to its end.
    bar.SetOffsetMin({isAllSelected ? 0.0f : x, bar.OffsetMin().y});
    bar.SetOffsetMax({x + CARET_WIDTH, bar.OffsetMax().y});

    // A long text slides left to keep the caret in view.
    RectTransform& line = label->GetRect();
    line.SetAnchoredPosition({std::min(line.Size().x - x - CARET_WIDTH, 0.0f), line.AnchoredPosition().y});
}

}  // namespace Engine
