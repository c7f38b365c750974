#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// One started routine, with the routines that it is in the middle of awaiting.
struct RoutineTask {
    RoutineTask(Component& owner, Routine routine);

    /// Runs to the next wait or to the end.
    void Resume();
    void Stop();
    bool IsOver() const { return stopped || stack.empty(); }
    /// Whether a wait of the given phase of the frame has run out.
    bool IsDue(bool atEndOfFrame) const;

    void WaitFor(Wait wait);
    void Push(const Routine& inner);
    static void RethrowFailure(const Routine& routine);

private:
    void Release();

    Ref<Component> owner;
    Routine root;
    std::vector<Routine::Coroutine> stack;  ///< The innermost last.
    Wait::Kind waitKind = Wait::Kind::Seconds;
    double wakeTime = 0.0;
    long waitFrame = 0;
    bool waiting = false;
    bool running = false;
    bool stopped = false;
};

}  // namespace Engine
