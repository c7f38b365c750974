/*
 * Connects a component's public calls to the systems that carry them out: `LifeCycle` for enabling
 * and destruction, `Scheduler` for routines and delayed calls. The component itself holds the
 * flags and routine handles.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "engine/reflect/type.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scheduler.h"

namespace Engine {

void Component::Reflect(Type<Component>& type) {
    type.Field("enabled", &Component::Enabled, &Component::SetEnabled);
    // The setters do nothing: they only let a path write through to the target.
    type.State(
        "object", [](Component& self) { return Ref<SceneObject>(self.object); },
        [](Component&, Ref<SceneObject>) {});
    type.State(
        "transform", [](Component& self) { return Ref<Transform>(self.GetTransform()); },
        [](Component&, Ref<Transform>) {});
    type.Method("SetEnabled", &Component::SetEnabled);
}

std::string Component::Describe() const {
    // The object is null until the component is attached, and describing it must work even then.
    return object ? fmt::format("{}:{}", object->Describe(), Object::Describe()) : Object::Describe();
}

void Component::SetEnabled(bool value) {
    // Setting the same value again does nothing. Before `Awake` only the flag is stored.
    if (std::exchange(enabled, value) != value && awoken) LifeCycle::Refresh(*this);
}

void Component::Destroy() {
    if (this == &GetTransform()) throw std::logic_error("A transform goes only with its object");
    LifeCycle::DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // The list is emptied before the first `Stop`, so nothing that a stop sets off can change the
    // list being walked.
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::CallLater(std::string_view method, float seconds) {
    Scheduler::CallLater(*this, method, seconds);
}

void Component::CancelCalls(std::string_view method) {
    Scheduler::CancelCalls(*this, method);
}

// These match the `extern template` lines of the header; without them linking would fail.
template const TypeInfo& TypeOf<Component>();
template const TypeInfo& TypeOf<Ref<SceneObject>>();
template const TypeInfo& TypeOf<Ref<Transform>>();

}  // namespace Engine
