#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/feedback/counting_text.h"
#include "ui/feedback/sprite_burst_spawner.h"

namespace Orvane::Demos {

/// Counts to a typed number, in the seconds that a slider gives.
class DEMO_CountingText : public Component {
public:
    static void Reflect(Type<DEMO_CountingText>& type);

    /// Throws for a text that is no whole number.
    void Go();
    void SetDurationText(float seconds);

    Ref<InputField> m_TargetValue;
    Ref<Slider> m_Duration;
    Ref<Label> m_DurationText;
    Ref<UI::Widgets::CountingText> m_CountingText;

private:
    void Awake() override;
};

/// Adds up what the sprites of a burst bring, on a counter that jumps at each of them.
class SpriteBurstDemo : public Component {
public:
    static void Reflect(Type<SpriteBurstDemo>& type);

    Ref<UI::Widgets::SpriteBurstSpawner> m_Spawner;
    Ref<UI::Widgets::CountingText> m_Money;

private:
    void Awake() override;

    void Collect(double value);

    double m_MoneyCount = 0.0;
};

}  // namespace Orvane::Demos
