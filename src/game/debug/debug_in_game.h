#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/tollan.h"

namespace Tollan {

/// The testers' panel. It destroys itself unless the game manager is in debug mode.
class DebugInGame : public Component {
public:
    static void Reflect(Type<DebugInGame>& type);

    void ShowPanel() { panel->SetActive(true); }
    /// Applies the fields and hides the panel. A number that makes no sense changes nothing.
    void SetData();

    Ref<SceneObject> panel;
    Ref<InputField> lvl;
    Ref<InputField> coins;
    Ref<Toggle> removeUI;
    Ref<Toggle> unlockSkin;

private:
    void Start() override;
};

}  // namespace Tollan
