#pragma once

#include <optional>

#include "engine/animation/animation_curve.h"
#include "engine/animation/animator.h"
#include "foundation/orvane.h"

namespace Orvane::AnimationExtensions {

/// Sets the parameters, or those of one type, back to their defaults.
void Reset(Animator& animator, std::optional<AnimatorParameterType> type = {});

/// The time of the last key.
float GetDuration(const AnimationCurve& curve);
/// The curve played backwards.
[[nodiscard]] AnimationCurve Reverse(const AnimationCurve& curve);

/// The first behaviour of exactly that class. Throws when there is none.
template <class T>
std::shared_ptr<T> GetBehaviour(const Animator& animator) {
    for (const std::shared_ptr<StateMachineBehaviour>& behaviour : animator.Behaviours()) {
        if (behaviour && typeid(*behaviour) == typeid(T)) return std::static_pointer_cast<T>(behaviour);
    }
    throw std::logic_error("The animator has no " + DottedName(typeid(T)));
}

}  // namespace Orvane::AnimationExtensions
