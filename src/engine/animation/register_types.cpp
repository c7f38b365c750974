/*
 * Adds the animation types to the registry under the engine's module, for lookup by name.
 */
#include "engine/animation/register_types.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/reflect/registry.h"

namespace Engine {

void RegisterAnimationTypes() {
    Registry::Add<AnimationClip, AnimatorController, Animation, Animator>(Module::Engine);
}

}  // namespace Engine
