#pragma once

namespace Engine {

/// Penner's easing curves, and `Step`, which holds the start value until the very end.
// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Tunes the back and elastic eases.
struct EaseShape {
    float amplitude = 1.70158f;  ///< The overshoot. An elastic ease counts anything below 1 as 1.
    float period = 0.3f;         ///< Of an elastic swing, as a fraction of the whole.
};

/// The progress at time `t`: exactly 0 up to time 0, and exactly 1 from time 1 on.
float Eased(Ease ease, float t, EaseShape shape = {});

}  // namespace Engine
