#include "game/screens/settings/setting_switches.h"

#include "audio/audio_manager.h"
#include "engine/ui/shadow.h"
#include "game/feedback/audio_event.h"
#include "game/save/save.h"

namespace Tollan {

void SettingSwitch::Reflect(Type<SettingSwitch>& type) {
    type.Field("slider", &SettingSwitch::slider);
    type.Field("activeColor", &SettingSwitch::activeColor);
    type.Field("activeColorShadow", &SettingSwitch::activeColorShadow);
    type.Field("unactiveColor", &SettingSwitch::unactiveColor);
    type.Field("unactiveColorShadow", &SettingSwitch::unactiveColorShadow);
    type.Field("OnToggle", &SettingSwitch::OnToggle);
    type.Field("OffToggle", &SettingSwitch::OffToggle);
    type.Method("OnInteract", &SettingSwitch::OnInteract);
}

void SettingSwitch::OnInteract() {
    Setting() = !Setting();
    ShowSetting();
}

void SettingSwitch::ShowSetting() {
    const bool isOn = Setting();
    OnToggle->SetActive(isOn);
    OffToggle->SetActive(!isOn);
    slider->color = isOn ? activeColor : unactiveColor;
    slider->GetComponent<Shadow>()->effectColor = isOn ? activeColorShadow : unactiveColorShadow;
}

void SoundOption::OnInteract() {
    SettingSwitch::OnInteract();
    if (!Setting()) Orvane::Audio::AudioManager::Stop(qrn::AudioEvent::BGM);
}

bool& SoundOption::Setting() const {
    return Save::data->sounds;
}

bool& VibrationOption::Setting() const {
    return Save::data->vibrations;
}

}  // namespace Tollan
