#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/cheats/cheat_attributes.h"

namespace Engine {
class Button;
class Dropdown;
class Label;
class Toggle;
}  // namespace Engine

namespace Orvane::DebugTools {

class CheatMenuCanvas;

/// One row of the cheat menu. It gathers a value and has the menu call its cheat.
class CheatMenuBase : public Component {
public:
    static void Reflect(Type<CheatMenuBase>& type);

    /// The row's object takes the cheat's name too, by which play scripts can find it.
    virtual void Initialize(const Ref<CheatMenuCanvas>& menu, int index, const std::string& name);

    Ref<Label> m_CheatName;

protected:
    void Send(Value::List arguments) const;

private:
    Ref<CheatMenuCanvas> m_CheatMenu;
    int m_Index = 0;
};

class CheatMenuButton : public CheatMenuBase {
public:
    static void Reflect(Type<CheatMenuButton>& type);

    void Initialize(const Ref<CheatMenuCanvas>& menu, int index, const std::string& name) override;

protected:
    virtual void OnClickedButton() { Send({}); }

    Ref<Button> m_Button;
};

class CheatMenuDoOnce final : public CheatMenuButton {
public:
    static constexpr const char* BUTTON_CLICKED_NAME = "Done";

    static void Reflect(Type<CheatMenuDoOnce>& type);

private:
    void OnClickedButton() override;
};

class CheatMenuToggle final : public CheatMenuBase {
public:
    static void Reflect(Type<CheatMenuToggle>& type);

    void SpecialInitialization(const ToggleCheatAttribute& marker);

    Ref<Toggle> m_Toggle;

private:
    void OnToggleValueChanged(bool value) { Send({value}); }
};

class CheatMenuDropdown final : public CheatMenuBase {
public:
    /// Assets with this in their name are not offered.
    static constexpr const char* DATA_ASSET_TYPE_REMOVE_NAME = "DEMO_";

    static void Reflect(Type<CheatMenuDropdown>& type);

    void SpecialInitialization(const DropdownCheatAttribute& marker);

    Ref<Dropdown> m_DropDown;

private:
    void RemoveDemoDataAssetType();
    void TriggerCheat(int choice) { Send({m_ObjectList.at(choice)}); }

    std::vector<std::shared_ptr<Asset>> m_ObjectList;
};

}  // namespace Orvane::DebugTools
