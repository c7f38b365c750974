#pragma once

#include "frame/game_template/base_settings.h"

namespace Orvane::GameTemplate::Snippets {

/// The sound and vibration switches, each shown as one of two pictures.
class SettingsUI : public Settings::BaseSettings {
public:
    static void Reflect(Type<SettingsUI>& type);

    void OnSoundClick() override;
    void OnVibrationClick() override;

    Ref<SceneObject> sound_slider_on;
    Ref<SceneObject> sound_slider_off;
    Ref<SceneObject> vibration_slider_on;
    Ref<SceneObject> vibration_slider_off;

private:
    void OnEnable() override { Refresh(); }
    void Start() override { Refresh(); }

    void Refresh();
};

}  // namespace Orvane::GameTemplate::Snippets
