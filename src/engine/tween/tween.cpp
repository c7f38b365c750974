/*
 * Implements the handle: settings go straight into the shared task, and each setter returns a copy
 * of the handle for chaining. Copies share one task, so a change through one shows in all. The
 * running list holds a share too, so a launched tween outlives a dropped handle.
 */
#include "engine/tween/tween.h"

namespace Engine {

// The task is killed at once and never launched, so the other methods need no null check.
Tween::Tween() : task(std::make_shared<TweenTask>()) {
    task->Kill();
}

Tween::Tween(std::shared_ptr<TweenTask> newTask) : task(std::move(newTask)) {
    // `ValueTask::Show` calls the ease without testing it, so one must be set.
    SetEase(Ease::OutQuad);
    TweenTask::Launch(task);
}

Tween Tween::SetEase(Ease ease, EaseShape shape) const {
    task->ease = [ease, shape](float t) { return Eased(ease, t, shape); };
    return *this;
}

Tween Tween::SetEase(AnimationCurve curve) const {
    task->ease = [curve = std::move(curve)](float t) { return curve.Evaluate(t); };
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    task->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    task->loops = count == 0 ? 1 : count;
    task->loopType = type;
    return *this;
}

Tween Tween::SetUnscaledTime(bool unscaled) const {
    task->unscaled = unscaled;
    return *this;
}

Tween Tween::SetTarget(const Object& target) const {
    if (IsAlive()) task->target = Ref<const Object>(&target);
    return *this;
}

void Tween::Kill() const {
    const auto keptAlive = task;  // A listener may overwrite this handle.
    keptAlive->Kill();
}

Sequence::Sequence() : Tween(std::make_shared<SequenceTask>()) {}

Sequence Sequence::Append(const Tween& tween) const {
    static_cast<SequenceTask&>(*task).Append(tween.task);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // An interval is no item: it only moves the end, where the next item will start.
    task->duration += std::max(0.0f, seconds);
    return *this;
}

}  // namespace Engine
