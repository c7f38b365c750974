/*
 * Keeps the started routines and the delayed calls, and runs those that are due. `Update` makes
 * the calls and then resumes routines that wait for time, while `EndFrame` resumes those that wait
 * for the end of the frame. Both lists can grow while they are run, so the loops go by index up to
 * a count taken beforehand, and entries are erased only outside them.
 */
#include "engine/scene/scheduler.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/class_wide.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/access.h"
#include "engine/scene/routine_task.h"

namespace Engine {
namespace {

struct DelayedCall {
    Ref<Component> owner;  ///< Cleared when the call is made or cancelled.
    std::string method;
    double time;
};

ClassWide<std::vector<std::shared_ptr<RoutineTask>>> tasks;
ClassWide<std::vector<DelayedCall>> calls;

void MakeDueCalls() {
    std::vector<DelayedCall>& all = calls.Get();
    std::erase_if(all, [](const DelayedCall& call) { return !call.owner; });
    // Stable, so that calls due at the same time are made in the order they were added.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.time < b.time; });

    for (std::size_t i = 0, count = all.size(); i < count && Scheduler::HasCome(all[i].time, Time::Now());
         ++i) {
        // Moved out first, because the called method may add calls and reallocate the list. A call
        // cancelled during the loop has no owner and is skipped.
        const DelayedCall call = std::exchange(all[i], {});
        if (call.owner) Guarded(call.owner.Get(), [&] { CallMethod(SlotOf(*call.owner), call.method); });
    }
}

void ResumeDueRoutines(bool atEndOfFrame) {
    std::vector<std::shared_ptr<RoutineTask>>& all = tasks.Get();
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        if (all[i]->IsDue(atEndOfFrame)) all[i]->Resume();
    }
    std::erase_if(all, [](const auto& task) { return task->IsOver(); });
}

}  // namespace

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.GetObject().ActiveInHierarchy()) {
        Log::Warning("A routine cannot start on an inactive object", &owner);
        return {};
    }
    const auto task = std::make_shared<RoutineTask>(owner, std::move(routine));
    tasks->push_back(task);
    std::erase_if(owner.routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    owner.routines.emplace_back(task);
    // Runs to the first wait at once, so a short routine may be over on return. It is registered
    // with the owner beforehand, so that the owner can already stop it from in here.
    task->Resume();
    return RoutineHandle(task);
}

void Scheduler::CallLater(Component& owner, std::string_view method, float seconds) {
    if (!FindMethod(*SlotOf(owner).type, method, 0)) {
        throw std::invalid_argument(fmt::format("No method \"{}\" is registered for a delayed call", method));
    }
    calls->push_back({owner, std::string(method), Time::Now() + std::max(0.0f, seconds)});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view method) {
    for (DelayedCall& call : calls.Get()) {
        // Cleared and not erased, since `MakeDueCalls` may be in the middle of the list. An empty
        // `method` cancels all calls of this owner.
        if (call.owner.Get() == &owner && (method.empty() || call.method == method)) call.owner = nullptr;
    }
}

void Scheduler::Update() {
    MakeDueCalls();
    ResumeDueRoutines(false);
}

void Scheduler::EndFrame() {
    ResumeDueRoutines(true);
}

}  // namespace Engine
