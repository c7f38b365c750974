/*
 * Registers a skin's members by name for reflection, which does not know a member left out here,
 * so a new one needs its own line.
 */
#include "game/catalogue/skin.h"

namespace Tollan {

void Skin::Reflect(Type<Skin>& type) {
    type.Field("name", &Skin::name);
    type.Field("sprite", &Skin::sprite);
    type.Field("texture", &Skin::texture);
    type.Field("color", &Skin::color);
    type.Field("colorOn", &Skin::colorOn);
    type.Field("unlockMethod", &Skin::unlockMethod);
    type.Field("lootCountToUnlock", &Skin::lootCountToUnlock);
    type.Field("achievementIndex", &Skin::achievementIndex);
    type.Field("available", &Skin::available);
}

}  // namespace Tollan
