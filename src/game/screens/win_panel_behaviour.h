#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/tollan.h"

namespace Tollan {

/// Raises the mystery box's gauge each time the win panel is shown, and counts up to the new value.
class WinPanelBehaviour : public Component {
public:
    static void Reflect(Type<WinPanelBehaviour>& type);

    Ref<Image> image;  ///< Empties as the gauge fills.
    Ref<Label> text;
    float durationPerIncrement = 20.0f;  ///< Points a second.

private:
    void OnEnable() override;
    void Update() override;

    void ShowNumber();

    int memoryProgression = 0;  ///< The value to count up to.
    int displayNumber = 0;
    bool shouldUpdate = false;
    float time = 0.0f;  ///< Seconds since the last point.
};

}  // namespace Tollan
