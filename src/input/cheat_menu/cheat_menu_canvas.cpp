/*
 * Builds a menu with rows for the cheats and slides it in and out. Start hides the menu, wires the
 * two buttons and hands the cheats to AddCheats, which sorts them and makes rows of the matching
 * kinds. A row is given its cheat's index in `m_Methods`, and OnTriggerCheat takes such an index
 * to make the call. `m_CanShow` turns false on opening and true again when the closing move has
 * ended, so clicks on the open button between are ignored.
 */
#include "input/cheat_menu/cheat_menu_canvas.h"

#include <algorithm>

#include "engine/core/culture.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "ui/tween/tween_motion_extensions.h"

namespace Orvane::DebugTools {

void CheatMenuCanvas::Reflect(Type<CheatMenuCanvas>& type) {
    type.Field("m_MenuContainer", &CheatMenuCanvas::m_MenuContainer);
    type.Field("m_MethodsButtonsContainer", &CheatMenuCanvas::m_MethodsButtonsContainer);
    type.Field("m_OpenButtonContainer", &CheatMenuCanvas::m_OpenButtonContainer);
    type.Field("m_OpenButton", &CheatMenuCanvas::m_OpenButton);
    type.Field("m_CloseButton", &CheatMenuCanvas::m_CloseButton);
    type.Field("m_CanvasAlignment", &CheatMenuCanvas::m_CanvasAlignment);
    type.Field("m_CheatMenuButton", &CheatMenuCanvas::m_CheatMenuButton);
    type.Field("m_CheatMenuDoOnce", &CheatMenuCanvas::m_CheatMenuDoOnce);
    type.Field("m_CheatMenuToggle", &CheatMenuCanvas::m_CheatMenuToggle);
    type.Field("m_CheatMenuDropdown", &CheatMenuCanvas::m_CheatMenuDropdown);
    type.Field("m_CheatMenuSlider", &CheatMenuCanvas::m_CheatMenuSlider);
    type.Field("m_CheatMenuSelection", &CheatMenuCanvas::m_CheatMenuSelection);
    type.State("m_CanShow", &CheatMenuCanvas::m_CanShow);
}

// Runs top to bottom and left to right, in the order of CanvasAlignment without Custom, so a
// preset's index is the alignment's value less one. UpperCenter is 2, giving index 1 and the point
// (0.5, 1). Pivot and anchors are equal, so the button lies flush with the edges it is anchored
// to.
std::array<CheatMenuCanvas::ButtonPositions, 9> CheatMenuCanvas::GetButtonPositions() {
    std::array<ButtonPositions, 9> presets;
    auto next = presets.begin();
    for (const float y : {1.0f, 0.5f, 0.0f}) {
        for (const float x : {0.0f, 0.5f, 1.0f}) *next++ = {{x, y}, {x, y}};
    }
    return presets;
}

std::string CheatMenuCanvas::GetMethodName(const MethodCall& call) {
    const std::string& displayName = call.Method->FindAttribute<CheatAttributeBase>()->DisplayName;
    return displayName.empty() ? call.Method->name : displayName;
}

void CheatMenuCanvas::AddCheats(std::vector<MethodCall> methods) {
    if (methods.empty()) return;
    // Rows are given indexes into this list, so it must be sorted before they are built and not
    // reordered afterwards. Cheats with equal names keep the order they came in.
    std::ranges::stable_sort(methods, [](const MethodCall& a, const MethodCall& b) {
        return Culture::Current().SortsBefore(GetMethodName(a), GetMethodName(b));
    });
    m_Methods = std::move(methods);
    for (int index = 0; index < std::ssize(m_Methods); ++index) AddRow(index);
}

void CheatMenuCanvas::OnTriggerCheat(int index, Value::List arguments) const {
    // Works on a copy, so the arguments do not stay in the stored call. An index outside the list
    // throws.
    MethodCall call = m_Methods.at(index);
    call.ParameterValues = std::move(arguments);
    call.Invoke();
}

void CheatMenuCanvas::Show(bool show, bool instant) {
    using namespace Animation::Tweening;
    // A closing move left running could still call OnMenuStopMoving and hide a menu that has been
    // shown again.
    Tweens::Kill(m_MenuContainer);
    const float duration = instant ? 0.0f : TIME_TO_SHOW_HIDE_MENU;
    if (show) {
        SetMenuVisible(true);
        TweenMotionExtensions::TweenMoveInScreen(m_MenuContainer, TweenScreenDirection::Up, duration);
    } else {
        // The menu stays visible while it slides out; hiding waits for the end of the move.
        TweenMotionExtensions::TweenMoveOutOfScreen(m_MenuContainer, TweenScreenDirection::Up, duration)
            .OnComplete(this, &CheatMenuCanvas::OnMenuStopMoving);
    }
}

void CheatMenuCanvas::OnOpenMenu() {
    if (std::exchange(m_CanShow, false)) Show(true, false);
}

void CheatMenuCanvas::Awake() {
    if (Debug::isDebugBuild()) return;
    // Destruction waits for the end of the frame, and the menu must not start before it.
    SetEnabled(false);
    GetObject().Destroy();
}

void CheatMenuCanvas::Start() {
    // SetMenuVisible writes to both groups, so they must be found first.
    m_MenuCanvasGroup = m_MenuContainer->GetComponent<CanvasGroup>();
    m_OpenButtonCanvasGroup = m_OpenButtonContainer->GetComponent<CanvasGroup>();
    SetMenuVisible(false);
    // Fully transparent, yet it still takes clicks, since SetMenuVisible(false) has just turned
    // its raycasts on.
    m_OpenButtonCanvasGroup->alpha = 0.0f;
    GetComponent<Canvas>()->SetEnabled(true);
    m_OpenButton->onClick.Add(this, &CheatMenuCanvas::OnOpenMenu);
    m_CloseButton->onClick.Add(this, &CheatMenuCanvas::OnCloseMenu);
    AddCheats(Methods::GetMethods(false));
}

void CheatMenuCanvas::AddRow(int index) {
    const CheatAttributeBase& marker = *m_Methods[index].Method->FindAttribute<CheatAttributeBase>();
    switch (marker.CheatType) {
        case CheatType::Button:
            InitializeCheatMenu(index, m_CheatMenuButton);
            break;
        case CheatType::DoOnce:
            InitializeCheatMenu(index, m_CheatMenuDoOnce);
            break;
        case CheatType::Toggle:
            // The cast throws if a marker's CheatType does not fit its class.
            InitializeCheatMenu(index, m_CheatMenuToggle)
                .SpecialInitialization(dynamic_cast<const ToggleCheatAttribute&>(marker));
            break;
        case CheatType::Slider:
            InitializeCheatMenu(index, m_CheatMenuSlider)
                .SpecialInitialization(dynamic_cast<const SliderCheatAttribute&>(marker));
            break;
        case CheatType::Selection:
            InitializeCheatMenu(index, m_CheatMenuSelection)
                .SpecialInitialization(dynamic_cast<const SelectionCheatAttribute&>(marker));
            break;
        case CheatType::Dropdown:
            // Nothing fills the marker's list of choices.
            break;
    }
}

template <class Row>
Row& CheatMenuCanvas::InitializeCheatMenu(int index, const Ref<Row>& rowTemplate) {
    Row& row = *Instantiate(rowTemplate, m_MethodsButtonsContainer);
    row.Initialize(this, index, GetMethodName(m_Methods[index]));
    return row;
}

void CheatMenuCanvas::SetMenuVisible(bool visible) {
    m_MenuCanvasGroup->alpha = visible ? 1.0f : 0.0f;
    m_MenuCanvasGroup->blocksRaycasts = visible;
    m_OpenButtonCanvasGroup->blocksRaycasts = !visible;
}

void CheatMenuCanvas::OnMenuStopMoving() {
    SetMenuVisible(false);
    m_CanShow = true;
    // Zero offsets make the container fill its parent again after the move, unseen because the
    // menu is already transparent.
    m_MenuContainer->SetOffsetMin({});
    m_MenuContainer->SetOffsetMax({});
}

}  // namespace Orvane::DebugTools
