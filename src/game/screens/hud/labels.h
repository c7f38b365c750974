#pragma once

#include "engine/ui/label.h"
#include "game/tollan.h"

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

/// Writes the application's version into the first of its labels that is set.
class VersionText : public Component {
public:
    static void Reflect(Type<VersionText>& type);

    Ref<Label> richText;
    Ref<Label> text;

private:
    void Start() override;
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
