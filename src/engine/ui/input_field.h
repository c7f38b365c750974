#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

namespace Engine {

/// One line of text to edit. A click starts the editing; Return, Escape or a press elsewhere ends it.
class InputField : public Selectable, public SelectionHandler {
public:
    /// What may be typed. Code can set any text.
    enum class ContentType { Standard, Integer, Decimal };

    static void Reflect(Type<InputField>& type);

    const std::string& Text() const { return text; }
    void SetText(std::string newText, Notify notify = Notify::Yes);

    bool IsEditing() const { return isEditing; }
    void BeginEditing();
    void EndEditing();
    /// The next key then replaces the whole text.
    void SelectAll();

    void OnPointerClick(const PointerEvent& event) override;
    void OnDeselect(const PointerEvent&) override { EndEditing(); }
    void OnUpdateSelected(const PointerEvent& event) override;

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;    ///< 0 for none.
    Ref<Label> label;          ///< Aligned left, and filling a parent that masks it.
    Ref<Graphic> placeholder;  ///< Shown while there is no text; optional.
    Ref<Graphic> caret;        ///< A child of the label, which widens over selected text; optional.
    BoundEvent<const std::string&> onValueChanged;
    BoundEvent<const std::string&> onSubmit;  ///< On Return, before `onEndEdit`.
    BoundEvent<const std::string&> onEndEdit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReadCaretKeys();
    void Insert(char32_t code);
    void Erase(int index);
    bool Allows(char32_t code, const std::u32string& current, int index) const;
    void MoveCaret(int index);
    /// How far the gap before that character lies from the start of the text.
    float OffsetOf(int index) const;
    void Show();
    void ShowCaret();

    std::string text;
    int caretIndex = 0;  ///< In characters.
    double caretMovedAt = 0.0;
    bool isEditing = false;
    bool isAllSelected = false;
};

}  // namespace Engine
