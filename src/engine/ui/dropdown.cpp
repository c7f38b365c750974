/*
 * Builds a list of rows from the options when opened and destroys them again when closed, so the
 * rows exist only while the list is shown. A click opens or closes the list. A pick in a row
 * closes the list first and then goes through SetValue, which updates the caption and raises the
 * event. The stored index is constrained at each read, so the options can change at any time.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/instantiate.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace Engine {
namespace {

constexpr float MAX_LIST_HEIGHT = 640.0f;

}  // namespace

void Dropdown::Reflect(Type<Dropdown>& type) {
    type.Base<Selectable>();
    type.Field("options", &Dropdown::options);
    // Loading stores the index as it comes, with no event; GetValue brings it into range once the
    // options are known.
    type.Field("value", &Dropdown::GetValue, [](Dropdown& dropdown, int index) { dropdown.value = index; });
    type.Field("caption", &Dropdown::caption);
    type.Field("list", &Dropdown::list);
    type.Field("item", &Dropdown::item);
    type.Field("onValueChanged", &Dropdown::onValueChanged);
    type.State("isOpen", &Dropdown::IsOpen);
    type.Method(
        "SetValue", +[](Dropdown& dropdown, int index) { dropdown.SetValue(index); });
}

void Dropdown::SetValue(int index, Notify notify) {
    const int before = GetValue();
    // With three options, an index of 9 is stored as 2, and choosing 9 while 2 is shown raises
    // nothing.
    value = Constrain(index);
    ShowCaption();
    if (value != before && notify == Notify::Yes) onValueChanged.Raise(value);
}

void Dropdown::Open() {
    if (IsOpen() || options.empty()) return;
    for (int index = 0; index < std::ssize(options); ++index) AddRow(index);
    list->GetObject().SetActive(true);
    // Comes after the rows are added, since the height of their parent decides the size and the
    // side of the list.
    PlaceList();
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    list->GetObject().SetActive(false);
    // The member is emptied before the rows go, so a call back into this control finds none of
    // them. Rows that are already gone are skipped.
    for (const Ref<SceneObject>& row : std::exchange(rows, {})) {
        if (!row) continue;
        row->SetActive(false);
        row->Destroy();
    }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsOpen()) return Close();
    if (AcceptsInput()) Open();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    Close();
    ShowCaption();
}

int Dropdown::Constrain(int index) const {
    // The inner maximum keeps the upper bound at 0 when there are no options.
    return Clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0));
}

void Dropdown::AddRow(int index) {
    const Ref<Toggle> row = Instantiate(item, item->GetTransform().Parent());
    row->GetObject().name = options[index];
    row->GetObject().SetActive(true);
    row->GetComponentInChildren<Label>()->SetText(options[index]);
    // Set before the listener is added, so marking the chosen row cannot count as a pick.
    row->SetIsOn(index == GetValue());
    row->onValueChanged.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
    rows.push_back(row->GetObject());
}

void Dropdown::PlaceList() {
    LayoutController::Rebuild(*list);
    const float rowsHeight = item->GetTransform().Parent()->GetRect().Size().y;
    const float height = std::min(rowsHeight, MAX_LIST_HEIGHT);
    const float gap = std::abs(list->AnchoredPosition().y);
    // With a gap of 10, a height of 300 and a world scale of 2, the lower corner must be at 620 or
    // higher.
    const bool fitsBelow = GetRect().WorldCorners()[0].y >= (gap + height) * GetRect().WorldScale().y;
    const float edge = fitsBelow ? 0.0f : 1.0f;
    list->SetAnchorMin({0.0f, edge});
    list->SetAnchorMax({1.0f, edge});
    list->SetPivot({0.5f, 1.0f - edge});
    list->SetSizeDelta({0.0f, height});
    list->SetAnchoredPosition({0.0f, fitsBelow ? -gap : gap});

    if (const Ref<ScrollView> view = list->GetComponentInChildren<ScrollView>()) {
        // Brings the chosen row to the middle. Ten rows of 100 with index 7 give 750; a height of
        // 640 asks for offset 430, which is clamped to 360, the end of the list.
        const float chosenMiddle = rowsHeight * (GetValue() + 0.5f) / options.size();
        view->SetOffset(Clamp(chosenMiddle - height * 0.5f, 0.0f, rowsHeight - height));
    }
}

void Dropdown::ShowCaption() {
    if (caption) caption->SetText(options.empty() ? "" : options[GetValue()]);
}

}  // namespace Engine
