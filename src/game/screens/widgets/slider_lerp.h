#pragma once

#include "engine/ui/slider.h"
#include "game/tollan.h"

namespace Tollan {

/// Eases the slider beside it towards `value`. Without one it removes itself.
class SliderLerp : public Component {
public:
    static void Reflect(Type<SliderLerp>& type);

    void Initialize() { Reset(); }
    void Reset();
    void Set(float target) { value = target; }

    float speed = 5.0f;
    float value = 0.0f;

private:
    void Awake() override;
    void Update() override;

    Ref<Slider> slider;
};

}  // namespace Tollan
