#include "game/screens/settings/option_buttons.h"

#include "engine/device/haptics.h"
#include "game/catalogue/library.h"
#include "game/feedback/vibration.h"
#include "game/save/save.h"
#include "game/screens/widgets/sprite_pickers.h"

namespace Tollan {

void ToggleSoundButton::Reflect(Type<ToggleSoundButton>& type) {
    type.Field("bs", &ToggleSoundButton::bs);
    type.Method("Toggle", &ToggleSoundButton::Toggle);
}

void ToggleSoundButton::Toggle() {
    Save::data->sounds = !Save::data->sounds;
    bs->Set(Save::data->sounds);
}

void ToggleSoundButton::Start() {
    bs->Set(Save::data->sounds);
}

void ToggleVibrationButton::Reflect(Type<ToggleVibrationButton>& type) {
    type.Field("bs", &ToggleVibrationButton::bs);
    type.Method("Toggle", &ToggleVibrationButton::Toggle);
}

void ToggleVibrationButton::Toggle() {
    Save::data->vibrations = !Save::data->vibrations;
    bs->Set(Save::data->vibrations);
    Vibrate(HapticType::LightImpact);
}

void ToggleVibrationButton::Start() {
    bs->Set(Save::data->vibrations);
}

void OptionsInterface::Reflect(Type<OptionsInterface>& type) {
    type.Field("bs", &OptionsInterface::bs);
    type.Field("holder", &OptionsInterface::holder);
    type.State("shown", &OptionsInterface::shown);
    type.Method("Toggle", &OptionsInterface::Toggle);
    type.Method("Show", &OptionsInterface::Show);
    type.Method("Hide", &OptionsInterface::Hide);
}

void OptionsInterface::SetShown(bool value) {
    shown = value;
    // When the scene ends, these may have gone first.
    if (holder) holder->SetActive(shown);
    if (bs && Library::instance) bs->Set(shown);
}

}  // namespace Tollan
