/*
 * Drives coroutines spread over frames. A task keeps a stack of suspended coroutines, resumes the
 * innermost until one awaits a `Wait`, and pops each that finishes so that the one awaiting it
 * goes on. A failure is kept in the promise and rethrown in the awaiting routine, or inside
 * `Guarded` for the root.
 */
#include "engine/scene/routine.h"

#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/scene/routine_task.h"
#include "engine/scene/scheduler.h"

namespace Engine {
namespace {

// Takes `other` by value so that the coroutine frame owns its copy. A routine that is already over
// costs no frame, and its failure does not reach the waiter.
Routine WaitForEnd(RoutineHandle other) {
    while (other.IsRunning()) co_await NextFrame();
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto target = task.lock();
    return target && !target->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto target = task.lock()) target->Stop();
}

void Routine::promise_type::InnerAwaiter::await_resume() const {
    RoutineTask::RethrowFailure(inner);
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    task->WaitFor(wait);
    return {};
}

Routine::promise_type::InnerAwaiter Routine::promise_type::await_transform(Routine inner) {
    // The pushed handle stays valid after the move below, as the awaiter then owns the same
    // coroutine.
    task->Push(inner);
    return {{}, std::move(inner)};
}

Routine::promise_type::InnerAwaiter Routine::promise_type::await_transform(RoutineHandle other) {
    return await_transform(WaitForEnd(std::move(other)));
}

RoutineTask::RoutineTask(Component& owner, Routine routine) : owner(owner), root(std::move(routine)) {
    Push(root);
}

void RoutineTask::Resume() {
    running = true;
    waiting = false;
    while (!waiting && !stack.empty()) {
        const Routine::Coroutine innermost = stack.back();
        innermost.resume();
        if (innermost.done()) stack.pop_back();
    }
    running = false;
    if (stack.empty()) Guarded(owner.Get(), [this] { RethrowFailure(root); });
    if (IsOver()) Release();
}

void RoutineTask::Stop() {
    stopped = true;
    // A running frame must not be destroyed under itself, so `Resume` releases it afterwards.
    if (!running) Release();
}

bool RoutineTask::IsDue(bool atEndOfFrame) const {
    if (IsOver() || atEndOfFrame != (waitKind == Wait::Kind::EndOfFrame)) return false;
    if (atEndOfFrame) return true;
    const double now = waitKind == Wait::Kind::Seconds ? Time::Now() : Time::Real();
    // A zero wait made in frame 10 has already reached its wake time, yet is due only from frame
    // 11 on.
    return Time::FrameCount() > waitFrame && Scheduler::HasCome(wakeTime, now);
}

void RoutineTask::WaitFor(Wait wait) {
    waiting = true;
    waitKind = wait.kind;
    waitFrame = Time::FrameCount();
    wakeTime = (wait.kind == Wait::Kind::Seconds ? Time::Now() : Time::Real()) + wait.seconds;
}

void RoutineTask::Push(const Routine& inner) {
    if (!inner.coroutine) return;
    inner.coroutine.promise().task = this;
    stack.push_back(inner.coroutine);
}

void RoutineTask::RethrowFailure(const Routine& routine) {
    if (routine.coroutine && routine.coroutine.promise().failure) {
        std::rethrow_exception(routine.coroutine.promise().failure);
    }
}

void RoutineTask::Release() {
    // These handles own nothing. Destroying the root frame also destroys the routines held by its
    // awaiters.
    stack.clear();
    root = {};
}

}  // namespace Engine
