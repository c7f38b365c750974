#include "game/screens/settings/toggle_vibration_button.h"

#include "game/feedback/vibration.h"
#include "game/save/save.h"
#include "game/screens/widgets/boolean_sprite.h"

namespace Tollan {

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

}  // namespace Tollan
