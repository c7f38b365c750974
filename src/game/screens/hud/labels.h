#pragma once

#include "engine/ui/label.h"
#include "game/tollan.h"
#include "ui/widgets/text_widgets.h"

namespace Tollan {

/// Writes the saved level into the label beside it, once.
class LevelText : public Component {
private:
    void Start() override;
};

/// Shows the balance in the label beside it, counting up to it some time after each gain.
class CoinText : public Component {
public:
    static void Reflect(Type<CoinText>& type);

    void LoadCoins();
    void UpdateValue();

private:
    void Start() override;

    Ref<Label> text;
};

/// Writes the application's version, as the toolkit's does.
class VersionText : public Orvane::UI::WidgetsText::VersionText {
public:
    static void Reflect(Type<VersionText>& type) { type.Base<Orvane::UI::WidgetsText::VersionText>(); }
};

/// Measures the frame rate.
class FrameCalculator : public Component {
public:
    static void Reflect(Type<FrameCalculator>& type);

    std::string formatedString = "{value}";
    float updateRateSeconds = 1.0f;  ///< Measurements a second.
    Ref<Label> txtFps;               ///< Optional.

    float fps = 0.0f;

private:
    void Update() override;

    int frameCount = 0;
    float dt = 0.0f;
};

}  // namespace Tollan
