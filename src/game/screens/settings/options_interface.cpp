#include "game/screens/settings/options_interface.h"

#include "game/catalogue/library.h"
#include "game/screens/widgets/boolean_sprite.h"

namespace Tollan {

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
