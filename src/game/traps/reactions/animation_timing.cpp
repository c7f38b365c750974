/*
 * Adjusts when the animation on the same object plays: one component moves a clip's starting
 * point, the other holds playback back for a delay.
 */
#include "game/traps/reactions/animation_timing.h"

namespace Tollan {

void AnimationTimeStart::Reflect(Type<AnimationTimeStart>& type) {
    type.Field("animationName", &AnimationTimeStart::animationName);
    type.Field("startTimePercentage", &AnimationTimeStart::startTimePercentage);
}

void AnimationTimeStart::Awake() {
    anim = GetComponent<Animation>();
    // Start checks the reference again, since it may still be called after this.
    if (!anim) Destroy();
}

void AnimationTimeStart::Start() {
    // A value of 0.25 on a 2 second clip starts it at 0.5 seconds.
    if (anim) anim->SetTime(animationName, anim->GetClip(animationName)->Length() * startTimePercentage);
}

void AnimationWithDelay::Reflect(Type<AnimationWithDelay>& type) {
    type.Field("delay", &AnimationWithDelay::delay);
    type.Field("playOnAwake", &AnimationWithDelay::playOnAwake);
    type.Method("Play", &AnimationWithDelay::Play);
}

void AnimationWithDelay::Awake() {
    anim = GetComponent<Animation>();
    // Automatic playback is turned off and stopped, or the clip would run before the delay.
    anim->playAutomatically = false;
    anim->Stop();
    if (playOnAwake) Play();
}

Routine AnimationWithDelay::PlayLater() {
    co_await Seconds(delay);
    anim->Play();
}

}  // namespace Tollan
