/*
 * Computes easing progress from the In form of each family alone. EaseIn holds those formulas;
 * Eased answers the ends, Linear and Step itself, then mirrors the In form for Out and InOut. It
 * relies on the order of the enum: from InSine on, families must stay in threes as In, Out, InOut.
 */
#include "engine/animation/ease.h"

#include "engine/core/scalar.h"

namespace Engine {
namespace {

float InElastic(float t, EaseShape shape) {
    const float amplitude = std::max(shape.amplitude, 1.0f);
    const float period = shape.period > 0.0f ? shape.period : EaseShape().period;
    // The phase shift makes the result exactly 1 at t = 1 in theory, whatever the amplitude. The
    // amplitude must be at least 1 for the arcsine to exist.
    const float angle = (t - 1.0f) * 2.0f * PI / period - std::asin(1.0f / amplitude);
    return -amplitude * std::exp2(10.0f * (t - 1.0f)) * std::sin(angle);
}

float OutBounce(float t) {
    const float x = t * 2.75f;
    // Each arc is a parabola that meets the next at height 1. The second dips to 0.75 at x = 1.5.
    const auto arc = [x](float middle, float depth) { return (x - middle) * (x - middle) + 1.0f - depth; };
    if (x < 1.0f) return arc(0.0f, 1.0f);
    if (x < 2.0f) return arc(1.5f, 1.0f / 4);
    if (x < 2.5f) return arc(2.25f, 1.0f / 16);
    return arc(2.625f, 1.0f / 64);
}

float EaseIn(Ease ease, float t, EaseShape shape) {
    switch (ease) {
        case Ease::InSine:
            return 1.0f - std::cos(t * PI / 2.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InExpo:
            return std::exp2(10.0f * (t - 1.0f));
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::InBack:
            return t * t * ((shape.amplitude + 1.0f) * t - shape.amplitude);
        case Ease::InElastic:
            return InElastic(t, shape);
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        default:
            return t;
    }
}

}  // namespace

float Eased(Ease ease, float t, EaseShape shape) {
    t = Clamp01(t);
    // The formulas can miss the ends: InExpo would give about 0.001 at 0.
    if (t == 0.0f || t == 1.0f || ease == Ease::Linear) return t;
    if (ease == Ease::Step) return 0.0f;

    // The rest come in threes, of which the second and third are mirror images of the first.
    const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    const auto in = [&](float x) {
        return EaseIn(static_cast<Ease>(static_cast<int>(ease) - form), x, shape);
    };
    if (form == 0) return in(t);
    if (form == 1) return 1.0f - in(1.0f - t);
    // InOutQuad at 0.75 gives 1 - in(0.5) / 2 = 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

}  // namespace Engine
