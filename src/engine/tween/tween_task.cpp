/*
 * Runs the launched tweens. `UpdateAll` has each live task advance its clock, and `Seek` turns
 * that time into a pass and a time within it, which a value task shows as progress and a sequence
 * by seeking its items. `Seek` takes absolute time in either direction, so a sequence can rewind
 * its items. Listeners may kill, launch or append meanwhile, so life is tested again after
 * callbacks and lists are walked by index.
 */
#include "engine/tween/tween_task.h"

#include <limits>

#include "engine/core/class_wide.h"
#include "engine/core/errors.h"
#include "engine/core/scalar.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

/// In order of creation, so that of two tweens on one property the newer has the last word.
ClassWide<std::vector<std::shared_ptr<TweenTask>>> running;

/// Callbacks may launch tasks meanwhile; those are left for the next visit.
void ForEachRunning(FunctionRef<void(TweenTask&)> visit) {
    const auto& tasks = running.Get();
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (TweenTask& task = *tasks[i]; task.IsAlive() && !task.nested) visit(task);
    }
}

void ForEachRunningOf(const Object& target, FunctionRef<void(TweenTask&)> visit) {
    ForEachRunning([&](TweenTask& task) {
        if (task.target && task.target->Get() == &target) visit(task);
    });
}

}  // namespace

void TweenTask::Launch(std::shared_ptr<TweenTask> task) {
    running->push_back(std::move(task));
}

void TweenTask::UpdateAll() {
    ForEachRunning([](TweenTask& task) { task.Update(); });
    // Removal waits until the walk is over, since erasing would shift its indices. A nested task
    // lives on in its sequence's items.
    std::erase_if(running.Get(), [](const auto& task) { return !task->IsAlive() || task->nested; });
}

void TweenTask::KillAll(const Object& target) {
    ForEachRunningOf(target, [](TweenTask& task) { task.Kill(); });
}

bool TweenTask::AnyRunning(const Object& target) {
    bool found = false;
    ForEachRunningOf(target, [&](TweenTask&) { found = true; });
    return found;
}

void TweenTask::Kill() {
    if (!IsAlive()) return;
    // Set before the callbacks, so that a listener that kills it again returns at once.
    killed = true;
    End();
    onKill.Raise();
}

double TweenTask::Span() const {
    return loops < 0 ? std::numeric_limits<double>::infinity()
                     : delay + static_cast<double>(duration) * loops;
}

void TweenTask::Seek(double time, int laps) {
    const bool isOver = time >= Span();
    // With a delay of 0.5 and two passes of 1, time 0.3 becomes `REWOUND`, 2 becomes 1.5 and 9
    // becomes 2. A time already shown does nothing, so a waiting tween does not begin and a
    // finished one is not repeated.
    time = time < delay ? REWOUND : std::min(time, Span()) - delay;
    if (!IsAlive() || time == shownTime) return;
    shownTime = time;

    if (!std::exchange(begun, true)) {
        onStart.Raise();
        if (IsAlive()) Begin();
    }
    if (IsAlive()) ShowPasses(time, laps, isOver);
    // Rewinding clears `complete`, so an item of a looping sequence can complete again in the next
    // pass.
    if (IsAlive() && !std::exchange(complete, isOver) && isOver) onComplete.Raise();
}

void TweenTask::Update() {
    if (paused) return;
    clock += unscaled ? Time::UnscaledDelta() : Time::Delta();
    // Stays true if `Seek` does not return normally, and the tween is then killed.
    bool failed = true;
    Guarded(target ? target->Get() : nullptr, [&] {
        Seek(clock, 0);
        failed = false;
    });
    if (failed || complete) Kill();
}

void TweenTask::ShowPasses(double time, int laps, bool isOver) {
    int pass = duration > 0.0f ? std::max(FloorToInt(time / duration), 0) : 0;
    // At the very end the division gives one pass too many: two passes of 1 at time 2 give pass 2,
    // held to 1.
    if (loops > 0) pass = std::min(pass, loops - 1);
    const auto show = [&](int index, double timeInPass) {
        const bool isBackwards = loopType == LoopType::Yoyo && index % 2 == 1;
        const int lap = loopType == LoopType::Incremental ? laps + index : laps;
        if (IsAlive()) Show(isBackwards ? duration - timeInPass : timeInPass, lap);
    };

    // The pass that it leaves is played out first, so that a sequence skips none of its steps.
    if (pass > shownPass) {
        show(shownPass, duration);
        // Rewinding lets steps that add, such as a colour blend, take off what they added. A
        // yoyo's next pass goes back by itself.
        if (loopType != LoopType::Yoyo) show(shownPass, REWOUND);
    }
    shownPass = pass;
    show(pass, isOver ? duration : time - static_cast<double>(duration) * pass);
}

void ValueTask::Show(double time, int laps) {
    // Reaching the duration gives exactly 1, which also spares a zero duration the division. Laps
    // are added after easing: a linear ease, halfway, with two laps done gives 2.5.
    const float t = time >= duration ? 1.0f : time > 0.0 ? static_cast<float>(time / duration) : 0.0f;
    step(ease(t) + static_cast<float>(laps));
}

void SequenceTask::Append(std::shared_ptr<TweenTask> task) {
    if (task->loops < 0) throw std::invalid_argument("A sequence cannot hold a tween that loops for ever");
    if (task->nested || task.get() == this)
        throw std::invalid_argument("A tween can be in one sequence only");
    task->nested = true;
    // Rounded up, so that the end of the sequence is never a hair short of the end of its last item.
    const double end = duration + task->Span();
    items.push_back({duration, std::move(task)});
    duration = static_cast<float>(end);
    if (duration < end) duration = std::nextafter(duration, std::numeric_limits<float>::infinity());
}

void SequenceTask::Show(double time, int laps) {
    const bool isBackwards = time < lastTime;
    lastTime = time;
    for (std::size_t i = 0, count = items.size(); i < count && IsAlive(); ++i) {
        // Going back visits the last item first, so the earliest has the final word on a shared
        // property. It is a copy because a listener may append and so move the items.
        const Item item = items[isBackwards ? count - 1 - i : i];
        item.task->Seek(time - item.start, laps);
    }
}

void SequenceTask::End() {
    for (std::size_t i = 0; i < items.size(); ++i) items[i].task->Kill();
}

}  // namespace Engine
