#pragma once

#include "game/tollan.h"

namespace Tollan {

class BooleanSprite;

class ToggleSoundButton : public Component {
public:
    static void Reflect(Type<ToggleSoundButton>& type);

    void Toggle();

    Ref<BooleanSprite> bs;

private:
    void Start() override;
};

}  // namespace Tollan
