/*
 * Registers the settings, state and methods of a read-out under their names. Its Show, Hide and
 * Above have empty bodies, so calling them changes nothing, and `shown` does not follow them.
 */
#include "game/screens/hud/coins_indicator.h"

namespace Tollan {

void CoinsIndicator::Reflect(Type<CoinsIndicator>& type) {
    type.Field("anim", &CoinsIndicator::anim);
    type.Field("text", &CoinsIndicator::text);
    type.Field("gainCoinText", &CoinsIndicator::gainCoinText);
    type.Field("lerp", &CoinsIndicator::lerp);
    // Registered with the same spelling as the member.
    type.Field("treshhold", &CoinsIndicator::treshhold);
    type.State("currentValue", &CoinsIndicator::currentValue);
    type.State("targetValue", &CoinsIndicator::targetValue);
    type.State("shown", &CoinsIndicator::shown);
    type.Method("Show", &CoinsIndicator::Show);
    type.Method("Hide", &CoinsIndicator::Hide);
    type.Method("Above", &CoinsIndicator::Above);
}

}  // namespace Tollan
