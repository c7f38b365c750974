#pragma once

#include "game/tollan.h"

namespace Tollan {

class BooleanSprite;

class ToggleVibrationButton : public Component {
public:
    static void Reflect(Type<ToggleVibrationButton>& type);

    void Toggle();

    Ref<BooleanSprite> bs;

private:
    void Start() override;
};

}  // namespace Tollan
