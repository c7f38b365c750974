#pragma once

#include "engine/animation/animation.h"
#include "game/tollan.h"

namespace Tollan {

/// Starts a clip of the animation beside it part of the way through.
class AnimationTimeStart : public Component {
public:
    static void Reflect(Type<AnimationTimeStart>& type);

    std::string animationName;
    float startTimePercentage = 0.0f;  ///< From 0 to 1.

private:
    void Awake() override;
    void Start() override;

    Ref<Animation> anim;
};

/// Plays the animation beside it after a delay.
class AnimationWithDelay : public Component {
public:
    static void Reflect(Type<AnimationWithDelay>& type);

    void Play() { StartRoutine(PlayLater()); }

    float delay = 0.0f;  ///< Seconds.
    bool playOnAwake = false;

private:
    void Awake() override;

    Routine PlayLater();

    Ref<Animation> anim;
};

}  // namespace Tollan
