#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"

namespace Engine {

/// How each pass of a looping tween follows the last: from the start, backwards, or on from its end.
enum class LoopType { Restart, Yoyo, Incremental };

/// The clock of one tween: its delay, its loops and its callbacks. `Tween` is the handle to it.
class TweenTask {
public:
    virtual ~TweenTask() = default;

    /// Hands a new task to the frame's tween step.
    static void Launch(std::shared_ptr<TweenTask> task);
    static void UpdateAll();
    static void KillAll(const Object& target);
    static bool AnyRunning(const Object& target);

    bool IsAlive() const { return !killed && (!target || *target); }
    void Kill();

    /// The delay and every pass, in seconds; infinite for an endless loop.
    double Span() const;
    /// Shows the state at `time` seconds from its creation, going forwards or back. `laps` counts the passes
    /// that the incremental loops around it have finished.
    void Seek(double time, int laps);

    std::optional<Ref<const Object>> target;
    std::function<float(float)> ease;
    float duration = 0.0f;  ///< Of one pass.
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    bool nested = false;  ///< A sequence moves it, not the frame.
    bool complete = false;
    Event<> onStart, onComplete, onKill;

protected:
    /// Any time before the start.
    static constexpr double REWOUND = -1.0;

private:
    virtual void Begin() {}
    /// Shows the state at `time` seconds into a pass.
    virtual void Show(double /*time*/, int /*laps*/) {}
    /// It will never be shown again.
    virtual void End() {}

    void Update();
    void ShowPasses(double time, int laps, bool isOver);

    double clock = 0.0;
    double shownTime = REWOUND;  ///< From the end of the delay.
    int shownPass = 0;
    bool begun = false;
    bool killed = false;
};

/// Takes a value from its start, at progress 0, to its end, at progress 1.
using TweenStep = std::function<void(float progress)>;

class ValueTask final : public TweenTask {
public:
    explicit ValueTask(std::function<TweenStep()> begin) : begin(std::move(begin)) {}

private:
    void Begin() override { step = begin(); }
    void Show(double time, int laps) override;

    std::function<TweenStep()> begin;
    TweenStep step;
};

class SequenceTask final : public TweenTask {
public:
    void Append(std::shared_ptr<TweenTask> task);

private:
    struct Item {
        double start;
        std::shared_ptr<TweenTask> task;
    };

    void Show(double time, int laps) override;
    void End() override;

    std::vector<Item> items;
    double lastTime = REWOUND;
};

}  // namespace Engine
