#include "game/screens/settings/toggle_sound_button.h"

#include "game/save/save.h"
#include "game/screens/widgets/boolean_sprite.h"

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

}  // namespace Tollan
