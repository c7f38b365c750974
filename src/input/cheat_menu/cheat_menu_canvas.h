#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/cheats/methods.h"
#include "foundation/patterns/singleton_behaviour.h"
#include "input/cheat_menu/cheat_menu_number_rows.h"

namespace Engine {
class CanvasGroup;
}

namespace Orvane::DebugTools {

/// Lists every cheat, behind an invisible button. Outside a debug build it destroys itself.
class CheatMenuCanvas final : public Programming::Patterns::SingletonBehaviour<CheatMenuCanvas> {
public:
    // clang-format off
    enum class CanvasAlignment {
        Custom,
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight,
    };
    // clang-format on

    struct ButtonPositions {
        Vector2 m_Pivot;
        Vector2 m_Anchors;
    };

    static constexpr float TIME_TO_SHOW_HIDE_MENU = 0.125f;

    static void Reflect(Type<CheatMenuCanvas>& type);

    // For layout tools: the running menu leaves the open button where the data puts it.
    Ref<RectTransform> OpenButtonContainer() const { return m_OpenButtonContainer; }
    CanvasAlignment GetCurrentCanvasAlignment() const { return m_CanvasAlignment; }
    /// The preset of each alignment after `Custom`.
    static std::array<ButtonPositions, 9> GetButtonPositions();

    /// The display name, or else the function's own.
    static std::string GetMethodName(const MethodCall& call);
    /// Sorts them by name and builds a row for each, but for the dropdown cheats.
    void AddCheats(std::vector<MethodCall> methods);
    /// Calls the cheat at that place of the sorted list.
    void OnTriggerCheat(int index, Value::List arguments = {}) const;

    void Show(bool show, bool instant);
    void OnOpenMenu();
    void OnCloseMenu() { Show(false, false); }

    Ref<RectTransform> m_MenuContainer;        ///< Fills its parent, and has a canvas group.
    Ref<RectTransform> m_OpenButtonContainer;  ///< Has a canvas group.
    Ref<RectTransform> m_MethodsButtonsContainer;
    Ref<Button> m_OpenButton, m_CloseButton;
    CanvasAlignment m_CanvasAlignment = CanvasAlignment::UpperLeft;

    // The templates of the rows.
    Ref<CheatMenuButton> m_CheatMenuButton;
    Ref<CheatMenuDoOnce> m_CheatMenuDoOnce;
    Ref<CheatMenuToggle> m_CheatMenuToggle;
    Ref<CheatMenuDropdown> m_CheatMenuDropdown;
    Ref<CheatMenuSlider> m_CheatMenuSlider;
    Ref<CheatMenuSelection> m_CheatMenuSelection;

private:
    void Awake() override;
    void Start() override;

    void AddRow(int index);
    /// Copies a row's template into the list and gives it its cheat.
    template <class Row>
    Row& InitializeCheatMenu(int index, const Ref<Row>& rowTemplate);
    void SetMenuVisible(bool visible);
    void OnMenuStopMoving();

    std::vector<MethodCall> m_Methods;
    Ref<CanvasGroup> m_MenuCanvasGroup, m_OpenButtonCanvasGroup;
    bool m_CanShow = true;
};

}  // namespace Orvane::DebugTools
