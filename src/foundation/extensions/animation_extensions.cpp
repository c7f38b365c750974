/*
 * Resets animator parameters, and measures or mirrors animation curves; Reverse leaves its input
 * as it was and builds a new curve.
 */
#include "foundation/extensions/animation_extensions.h"

namespace Orvane::AnimationExtensions {

void Reset(Animator& animator, std::optional<AnimatorParameterType> type) {
    for (const AnimatorParameter& parameter : animator.Parameters()) {
        if (!type || type == parameter.type) animator.SetFloat(parameter.name, parameter.defaultValue);
    }
}

float GetDuration(const AnimationCurve& curve) {
    return curve.Duration();
}

AnimationCurve Reverse(const AnimationCurve& curve) {
    std::vector<Keyframe> keys(curve.Keys().rbegin(), curve.Keys().rend());
    for (Keyframe& key : keys) {
        // With a duration of 2, a key at 0.5 moves to 1.5.
        key.time = curve.Duration() - key.time;
        // Running backwards turns arrival into departure, so the tangents trade places and change
        // sign.
        key.inTangent = -std::exchange(key.outTangent, -key.inTangent);
        std::swap(key.inWeight, key.outWeight);
    }
    return AnimationCurve(std::move(keys));
}

}  // namespace Orvane::AnimationExtensions
