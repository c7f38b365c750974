#pragma once

#include "engine/animation/animation.h"
#include "engine/ui/label.h"
#include "game/tollan.h"

namespace Tollan {

/// The settings of a wallet read-out. It shows nothing in this game.
class CoinsIndicator : public Component {
public:
    static void Reflect(Type<CoinsIndicator>& type);

    void Show() {}
    void Hide() {}
    void Above() {}

    Ref<Animation> anim;
    Ref<Label> text;
    Ref<Label> gainCoinText;
    float lerp = 1.0f;
    float treshhold = 10.0f;
    float currentValue = 0.0f;
    float targetValue = 0.0f;
    bool shown = false;
};

}  // namespace Tollan
