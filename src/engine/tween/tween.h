#pragma once

#include <memory>

#include "engine/animation/animation_curve.h"
#include "engine/animation/ease.h"
#include "engine/tween/tween_task.h"

namespace Engine {

/// A handle to a change over time; `Tweens` makes them. A tween starts by itself at the next tween step, so
/// settings chained onto its creation apply. It dies silently with its target.
///
///     Tweens::Move(coin, purse, 1.0f).SetDelay(0.2f).OnComplete(this, &Purse::Clink);
class Tween {
public:
    /// No tween: it is never alive, and takes every call without effect.
    Tween();
    /// Launches `task`.
    explicit Tween(std::shared_ptr<TweenTask> task);

    /// The default is `OutQuad`. A sequence has no ease of its own.
    Tween SetEase(Ease ease, EaseShape shape = {}) const;
    /// Eases by the curve's values from time 0 to time 1.
    Tween SetEase(AnimationCurve curve) const;
    /// The start value is read when the delay ends.
    Tween SetDelay(float seconds) const;
    /// Plays `count` passes; a negative count never ends.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUnscaledTime(bool unscaled = true) const;
    /// The object that it dies with, and that `Tweens::Kill` knows it by.
    Tween SetTarget(const Object& target) const;

    // Each adds a listener, as `Event::Add` does.

    /// Called once, when the delay has ended and just before the start value is read.
    template <class Owner, class Listener>
    Tween OnStart(Owner* owner, Listener listener) const {
        task->onStart.Add(owner, std::move(listener));
        return *this;
    }
    template <class Owner, class Listener>
    Tween OnComplete(Owner* owner, Listener listener) const {
        task->onComplete.Add(owner, std::move(listener));
        return *this;
    }
    /// Called when it is killed, which is also how a completed tween ends.
    template <class Owner, class Listener>
    Tween OnKill(Owner* owner, Listener listener) const {
        task->onKill.Add(owner, std::move(listener));
        return *this;
    }

    void Pause() const { task->paused = true; }
    void Play() const { task->paused = false; }
    /// Ends it where it stands, without completing it.
    void Kill() const;

    /// Neither completed nor killed.
    bool IsAlive() const { return task->IsAlive(); }
    bool IsPlaying() const { return IsAlive() && !task->paused; }

protected:
    friend class Sequence;

    std::shared_ptr<TweenTask> task;
};

/// Tweens, pauses and calls, one after another. A new one is running and empty.
class Sequence : public Tween {
public:
    Sequence();

    /// Takes the tween over, with the delay and the loops that it has now. Throws for an endless one.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    template <class Owner, class Listener>
    Sequence AppendCallback(Owner* owner, Listener listener) const {
        return Append(Tween(std::make_shared<TweenTask>()).OnComplete(owner, std::move(listener)));
    }
};

}  // namespace Engine
