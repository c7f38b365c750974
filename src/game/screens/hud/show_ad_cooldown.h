#pragma once

#include "engine/ui/label.h"
#include "game/tollan.h"

namespace Tollan {

/// Names a label for the time until the next ad. It shows nothing in this game.
class ShowAdCooldown : public Component {
public:
    static void Reflect(Type<ShowAdCooldown>& type);

    Ref<Label> text;
};

}  // namespace Tollan
