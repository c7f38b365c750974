#pragma once

#include "engine/ui/image.h"
#include "game/tollan.h"

namespace Tollan {

/// Base of the switches of the settings panel.
class SettingSwitch : public Component {
public:
    static void Reflect(Type<SettingSwitch>& type);

    /// Flips the setting.
    virtual void OnInteract();

    Ref<Image> slider;  ///< Has a `Shadow` beside it.
    Color activeColor;
    Color activeColorShadow;
    Color unactiveColor;
    Color unactiveColorShadow;
    Ref<SceneObject> OnToggle;
    Ref<SceneObject> OffToggle;

private:
    void OnEnable() override { ShowSetting(); }

    virtual bool& Setting() const = 0;
    void ShowSetting();
};

class SoundOption : public SettingSwitch {
public:
    void OnInteract() override;

private:
    bool& Setting() const override;
};

class VibrationOption : public SettingSwitch {
private:
    bool& Setting() const override;
};

}  // namespace Tollan
