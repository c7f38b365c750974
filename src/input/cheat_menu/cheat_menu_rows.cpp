/*
 * Fills the rows of the cheat menu, one class for each way of giving a cheat its value.
 * `Initialize` binds a row to its menu and index, and a toggle or dropdown then takes its starting
 * state in `SpecialInitialization`. From then on the UI events drive the row: a handler packs the
 * value into a list and `Send` passes it to the menu with the row's index. A row must therefore be
 * initialised before its control can fire.
 */
#include "input/cheat_menu/cheat_menu_rows.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/extensions/ui_extensions.h"
#include "input/cheat_menu/cheat_menu_canvas.h"

namespace Orvane::DebugTools {

void CheatMenuBase::Reflect(Type<CheatMenuBase>& type) {
    type.Field("m_CheatName", &CheatMenuBase::m_CheatName);
}

void CheatMenuBase::Initialize(const Ref<CheatMenuCanvas>& menu, int index, const std::string& name) {
    m_CheatMenu = menu;
    m_Index = index;
    m_CheatName->SetText(name);
    GetObject().name = name;
}

void CheatMenuBase::Send(Value::List arguments) const {
    m_CheatMenu->OnTriggerCheat(m_Index, std::move(arguments));
}

void CheatMenuButton::Reflect(Type<CheatMenuButton>& type) {
    type.Base<CheatMenuBase>();
}

void CheatMenuButton::Initialize(const Ref<CheatMenuCanvas>& menu, int index, const std::string& name) {
    CheatMenuBase::Initialize(menu, index, name);
    m_Button = GetComponentInChildren<Button>();
    m_Button->onClick.Add(this, &CheatMenuButton::OnClickedButton);
}

void CheatMenuDoOnce::Reflect(Type<CheatMenuDoOnce>& type) {
    type.Base<CheatMenuButton>();
}

void CheatMenuDoOnce::OnClickedButton() {
    // The cheat is sent before the button is disabled and relabelled.
    CheatMenuButton::OnClickedButton();
    m_Button->SetInteractable(false);
    m_Button->GetComponentInChildren<Label>()->SetText(BUTTON_CLICKED_NAME);
}

void CheatMenuToggle::Reflect(Type<CheatMenuToggle>& type) {
    type.Base<CheatMenuBase>();
    type.Field("m_Toggle", &CheatMenuToggle::m_Toggle);
}

void CheatMenuToggle::SpecialInitialization(const ToggleCheatAttribute& marker) {
    // The default is set before the listener is added, so it does not itself reach
    // `OnToggleValueChanged` and send the cheat.
    UIExtensions::SetValue(*m_Toggle, marker.DefaultValue);
    m_Toggle->onValueChanged.Add(this, &CheatMenuToggle::OnToggleValueChanged);
}

void CheatMenuDropdown::Reflect(Type<CheatMenuDropdown>& type) {
    type.Base<CheatMenuBase>();
    type.Field("m_DropDown", &CheatMenuDropdown::m_DropDown);
}

void CheatMenuDropdown::SpecialInitialization(const DropdownCheatAttribute& marker) {
    m_ObjectList = marker.ObjectList;
    // Filtering comes before the options are filled, because `TriggerCheat` uses the chosen
    // option's number as an index into `m_ObjectList`. Both lists must keep the same length and
    // order.
    RemoveDemoDataAssetType();
    m_DropDown->options.clear();
    for (const std::shared_ptr<Asset>& asset : m_ObjectList) m_DropDown->options.push_back(asset->name);
    m_DropDown->onValueChanged.Add(this, &CheatMenuDropdown::TriggerCheat);
}

void CheatMenuDropdown::RemoveDemoDataAssetType() {
    std::erase_if(m_ObjectList, [](const std::shared_ptr<Asset>& asset) {
        return !asset || asset->name.find(DATA_ASSET_TYPE_REMOVE_NAME) != std::string::npos;
    });
}

}  // namespace Orvane::DebugTools
