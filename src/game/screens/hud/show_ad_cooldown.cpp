/*
 * Registers the label reference under its name, and nothing else.
 */
#include "game/screens/hud/show_ad_cooldown.h"

namespace Tollan {

void ShowAdCooldown::Reflect(Type<ShowAdCooldown>& type) {
    type.Field("text", &ShowAdCooldown::text);
}

}  // namespace Tollan
