/*
 * Connects UI controls to the device's haptics. One component gives a button a fixed haptic and
 * labels it; the other offers methods for buttons to call, reading its sliders at the moment of
 * the call.
 */
#include "samples/haptics/haptics_demos.h"

#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Orvane::Demos {

void HapticsButtonTest::Reflect(Type<HapticsButtonTest>& type) {
    type.Field("m_Type", &HapticsButtonTest::m_Type);
}

void HapticsButtonTest::Awake() {
    // The label is set once, here, while the click below reads m_Type anew. With no type the label
    // says None and a click does nothing.
    GetComponentInChildren<Label>()->SetText(m_Type ? EnumName(*m_Type) : "None");
    GetComponent<Button>()->onClick.Add(this, [this] {
        if (m_Type) Haptics::Current().PlayOrVibrate(*m_Type);
    });
}

void HapticsTest::Reflect(Type<HapticsTest>& type) {
    type.Field("m_IntensitySlider", &HapticsTest::m_IntensitySlider);
    type.Field("m_SharpnessSlider", &HapticsTest::m_SharpnessSlider);
    type.Field("m_DurationSlider", &HapticsTest::m_DurationSlider);
    type.Method("SimpleVibrate", &HapticsTest::SimpleVibrate);
    type.Method("CustomizableHaptics", &HapticsTest::CustomizableHaptics);
}

void HapticsTest::SimpleVibrate() {
    Device::Current().Vibrate();
}

void HapticsTest::CustomizableHaptics() {
    // The arguments go in the order intensity, sharpness, duration; all three sliders must be
    // assigned.
    Haptics::Current().PlayContinuous(m_IntensitySlider->GetValue(), m_SharpnessSlider->GetValue(),
                                      m_DurationSlider->GetValue());
}

}  // namespace Orvane::Demos
