#pragma once

#include "engine/device/haptics.h"
#include "engine/ui/slider.h"
#include "foundation/orvane.h"

namespace Orvane::Demos {

/// Names its button after a haptic, and makes it play that one.
class HapticsButtonTest : public Component {
public:
    static void Reflect(Type<HapticsButtonTest>& type);

    std::optional<HapticType> m_Type;

private:
    void Awake() override;
};

/// For buttons: a plain vibration, and a haptic that is shaped by three sliders.
class HapticsTest : public Component {
public:
    static void Reflect(Type<HapticsTest>& type);

    void SimpleVibrate();
    void CustomizableHaptics();

    Ref<Slider> m_IntensitySlider;
    Ref<Slider> m_SharpnessSlider;
    Ref<Slider> m_DurationSlider;  ///< Seconds.
};

}  // namespace Orvane::Demos
