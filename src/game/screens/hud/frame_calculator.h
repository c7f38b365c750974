#pragma once

#include "engine/ui/label.h"
#include "game/tollan.h"

namespace Tollan {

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
