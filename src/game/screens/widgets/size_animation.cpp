/*
 * Multiplies the object's starting scale by a curve while a timer runs from zero to the duration.
 * Awake records that scale, so it has to run before Stop or Update uses it. At the end of a run
 * the event is raised, and then the animation either starts over or returns to the starting scale.
 */
#include "game/screens/widgets/size_animation.h"

namespace Tollan {

void SizeAnimation::Reflect(Type<SizeAnimation>& type) {
    type.Field("curve", &SizeAnimation::curve);
    type.Field("duration", &SizeAnimation::duration);
    type.Field("loop", &SizeAnimation::loop);
    type.Field("playOnAwake", &SizeAnimation::playOnAwake);
    type.State("playing", &SizeAnimation::playing);
    type.State("timer", &SizeAnimation::timer);
    type.Method("Play", &SizeAnimation::Play);
    type.Method("Enable", &SizeAnimation::Enable);
    type.Method("Restart", &SizeAnimation::Restart);
    type.Method("Pause", &SizeAnimation::Pause);
    type.Method("Stop", &SizeAnimation::Stop);
    type.Method("Clean", &SizeAnimation::Clean);
}

void SizeAnimation::Play(bool restart) {
    playing = true;
    // Without a restart the timer keeps its value, so a paused run goes on from where it was.
    if (restart) Restart();
}

void SizeAnimation::Enable() {
    if (playOnAwake) playing = true;
}

void SizeAnimation::Stop() {
    Pause();
    Restart();
    GetTransform().SetLocalScale(initialSize);
}

void SizeAnimation::Awake() {
    initialSize = GetTransform().LocalScale();
    playing = playOnAwake;
}

void SizeAnimation::Update() {
    if (!playing) return;
    if (timer <= duration) {
        timer += Time::Delta();
        // The curve is read at the share of the run that has passed: 0.5 of 2 seconds gives 0.25.
        GetTransform().SetLocalScale(initialSize * curve.Evaluate(timer / duration));
        return;
    }
    // Cleared before the event, so listeners find IsPlaying false even when a loop is about to
    // begin again.
    playing = false;
    onAnimationEnd.Raise();
    if (loop) {
        Play(true);
    } else {
        GetTransform().SetLocalScale(initialSize);
    }
}

}  // namespace Tollan
