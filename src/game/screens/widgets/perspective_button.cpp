/*
 * Lets the toolkit's button handle its release first and then plays the main button sound.
 */
#include "game/screens/widgets/perspective_button.h"

#include "game/feedback/sound_manager.h"

namespace Tollan {

using SilentButton = Orvane::UI::WidgetsButton::PerspectiveButton;

void PerspectiveButton::Reflect(Type<PerspectiveButton>& type) {
    type.Base<SilentButton>();
}

void PerspectiveButton::Released() {
    SilentButton::Released();
    SoundManager::PlaySound(Sound::MainButton);
}

}  // namespace Tollan
