/*
 * Counts frames and unscaled time, so slow motion or a pause does not distort the rate. The label
 * is rewritten each frame, but its number changes only when an interval has passed.
 */
#include "game/screens/hud/frame_calculator.h"

#include <utility>

#include "engine/core/text.h"

namespace Tollan {
namespace {

Color ColorOfFrameRate(float fps) {
    constexpr Color YELLOW{1.0f, 0.92f, 0.016f};
    // Both limits belong to yellow: 30 and 54 are yellow.
    return fps < 30.0f ? Colors::RED : fps > 54.0f ? Colors::GREEN : YELLOW;
}

}  // namespace

void FrameCalculator::Reflect(Type<FrameCalculator>& type) {
    type.Field("formatedString", &FrameCalculator::formatedString);
    type.Field("updateRateSeconds", &FrameCalculator::updateRateSeconds);
    type.Field("txtFps", &FrameCalculator::txtFps);
    type.State("fps", &FrameCalculator::fps);
}

void FrameCalculator::Update() {
    ++frameCount;
    dt += Time::UnscaledDelta();
    if (const float interval = 1.0f / updateRateSeconds; dt > interval) {
        // 61 frames in 1.02 seconds give 59.8, shown as 60, and 0.02 seconds stay in `dt`.
        fps = static_cast<float>(std::exchange(frameCount, 0)) / dt;
        dt -= interval;
    }
    if (!txtFps) return;
    txtFps->color = ColorOfFrameRate(fps);
    txtFps->SetText(ReplaceAll(formatedString, "{value}", std::to_string(RoundToInt(fps))));
}

}  // namespace Tollan
