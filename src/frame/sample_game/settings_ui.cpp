/*
 * Flips the sound and vibration settings in the saved record and shows each as a pair of on and
 * off objects. Both click handlers change the record first and then call Refresh, which draws from
 * the record alone.
 */
#include "frame/sample_game/settings_ui.h"

#include "audio/audio_manager.h"
#include "foundation/save/base_data.h"

namespace Orvane::GameTemplate::Snippets {

using SaveSystem::BaseData;

void SettingsUI::Reflect(Type<SettingsUI>& type) {
    type.Base<BaseSettings>();
    type.Field("sound_slider_on", &SettingsUI::sound_slider_on);
    type.Field("sound_slider_off", &SettingsUI::sound_slider_off);
    type.Field("vibration_slider_on", &SettingsUI::vibration_slider_on);
    type.Field("vibration_slider_off", &SettingsUI::vibration_slider_off);
}

void SettingsUI::OnSoundClick() {
    BaseData& record = BaseData::Instance();
    record.sounds = !record.sounds;
    // Sound must be switched here to take effect at once; vibration needs no such call, as its
    // flag is read when a vibration is wanted.
    Audio::AudioManager::AudioEnabled(record.sounds);
    Refresh();
}

void SettingsUI::OnVibrationClick() {
    BaseData& record = BaseData::Instance();
    record.vibrations = !record.vibrations;
    Refresh();
}

void SettingsUI::Refresh() {
    // A panel that is active from the outset may be enabled before the game has loaded its record.
    const BaseData* record = BaseData::GetInstance<BaseData>();
    if (!record) return;
    // The two objects of a pair get opposite values, so exactly one is set active.
    sound_slider_on->SetActive(record->sounds);
    sound_slider_off->SetActive(!record->sounds);
    vibration_slider_on->SetActive(record->vibrations);
    vibration_slider_off->SetActive(!record->vibrations);
}

}  // namespace Orvane::GameTemplate::Snippets
