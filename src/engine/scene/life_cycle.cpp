/*
 * Decides when the components' callbacks run, using flags on each component and lists shared by
 * the whole class. A change of activity or parent goes through Refresh, which wakes, enables or
 * disables components and queues those that have not started. RunStarts empties that queue, calls
 * Start and lets them join the update lists. Destruction is queued as well: RunDestructions ends
 * what is due, with the last callbacks run before the memory is freed.
 */
#include "engine/scene/life_cycle.h"

#include <algorithm>

#include "engine/core/class_wide.h"
#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

struct Doomed {
    Ref<SceneObject> object;
    Ref<Component> component;
    double time = 0.0;
};

struct Lists {
    ActiveList<Component> fixed, update, late;
    std::vector<Ref<Component>> unstarted;
    std::vector<Doomed> doomed;
};

ClassWide<Lists> lists;

template <class... Args>
void Call(Component& component, void (Component::*callback)(Args...), Args... args) {
    Guarded(&component, [&] { (component.*callback)(args...); });
}

/// A snapshot of the components in some trees, depth first.
std::vector<Component*> ComponentsIn(std::span<Transform* const> trees) {
    std::vector<Component*> found;
    for (Transform* tree : trees) {
        ForEachInTree(tree->GetObject(), [&](SceneObject& object) {
            for (const auto& component : object.Components()) found.push_back(component.get());
        });
    }
    return found;
}

template <class... Args>
void Announce(std::span<Transform* const> trees, void (Component::*callback)(Args...), Args... args) {
    // Activity is tested just before each call, not when the snapshot is taken, so a component
    // that an earlier callback disabled is passed over.
    for (Component* component : ComponentsIn(trees)) {
        if (component->IsActiveAndEnabled()) Call(*component, callback, args...);
    }
}

}  // namespace

// Works in two passes: the flags of all the trees are settled first, and callbacks run after that.
// An Awake in one tree therefore sees the final activity of the others.
void LifeCycle::Refresh(std::span<Transform* const> trees) {
    std::vector<Component*> changed;
    for (Transform* tree : trees) {
        const Ref<Transform> parent = tree->Parent();
        SceneObject& object = tree->GetObject();
        // A root has no parent to ask, so being in the scene decides. This keeps a tree outside
        // the scene from waking.
        MarkActivity(object, parent ? parent->GetObject().activeInHierarchy : object.inScene, changed);
    }
    for (Component* component : changed) Refresh(*component);
}

void LifeCycle::Refresh(SceneObject& tree) {
    Refresh(std::array{&tree.GetTransform()});
}

void LifeCycle::Refresh(Component& component) {
    const SceneObject& object = component.GetObject();
    if (component.ended) return;
    // Awake depends on the object alone, so it runs even for a disabled component. The flag is set
    // before the call, so a Refresh from within Awake cannot call it again.
    if (object.activeInHierarchy && !std::exchange(component.awoken, true))
        Call(component, &Component::Awake);

    // Both conditions are read after Awake, which may have changed them.
    if (!object.activeInHierarchy || !component.enabled) return Disable(component);
    if (std::exchange(component.live, true)) return;
    // A component that was started before goes straight back to its updates. A new one must wait
    // for RunStarts, so that no update comes before Start.
    if (component.started) {
        JoinUpdates(component);
    } else {
        lists->unstarted.emplace_back(component);
    }
    Call(component, &Component::OnEnable);
}

void LifeCycle::AnnounceNewParent(SceneObject& tree) {
    Announce(std::array{&tree.GetTransform()}, &Component::OnParentChanged);
}

void LifeCycle::DestroyLater(SceneObject& object, float delay) {
    lists->doomed.push_back({object, {}, Time::Now() + delay});
}

void LifeCycle::DestroyLater(Component& component) {
    lists->doomed.push_back({{}, component, Time::Now()});
}

void LifeCycle::RunStarts() {
    // Once data has proved broken the run only ends, and what would start might rely on what failed to load.
    if (HasLoadFailed()) return;
    // A Start may enable further components. They land in the emptied list, and the loop goes on
    // until they have started too.
    while (!lists->unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(lists->unstarted, {})) {
            // One that was disabled in the meantime is dropped here, and enabling it queues it
            // again. Enabling, disabling and enabling before this phase leaves two entries: the
            // first starts it, the second is skipped.
            if (!component || !component->live || std::exchange(component->started, true)) continue;
            Call(*component, &Component::Start);
            if (component->live) JoinUpdates(*component);
        }
    }
}

void LifeCycle::FixedUpdate() {
    lists->fixed.ForEach([](Component& component) { Call(component, &Component::FixedUpdate); });
}

void LifeCycle::Update() {
    lists->update.ForEach([](Component& component) { Call(component, &Component::Update); });
}

void LifeCycle::LateUpdate() {
    lists->late.ForEach([](Component& component) { Call(component, &Component::LateUpdate); });
}

void LifeCycle::RunDestructions() {
    std::vector<Doomed> waiting;
    // Callbacks may doom more objects, which are handled in the same call if they are due. Those
    // not yet due are kept aside in `waiting`, because putting them back at once would keep this
    // loop from ending.
    while (!lists->doomed.empty()) {
        for (const Doomed& doomed : std::exchange(lists->doomed, {})) {
            if (doomed.component) {
                DestroyNow(*doomed.component);
            } else if (doomed.object && Scheduler::HasCome(doomed.time, Time::Now())) {
                DestroyNow(*doomed.object);
            } else if (doomed.object) {
                waiting.push_back(doomed);
            }
        }
    }
    lists->doomed = std::move(waiting);
}

void LifeCycle::AnnouncePause(bool paused) {
    Announce(World::Roots(), &Component::OnApplicationPause, paused);
}

void LifeCycle::AnnounceFocus(bool focused) {
    Announce(World::Roots(), &Component::OnApplicationFocus, focused);
}

void LifeCycle::AnnounceQuit() {
    Announce(World::Roots(), &Component::OnApplicationQuit);
}

void LifeCycle::DestroyNow(SceneObject& object) {
    // The callbacks may add to the tree, and what they add must end too. They may also move part of it out:
    // that part has ended with the tree, so it goes with it.
    std::vector<Ref<SceneObject>> ended;
    while (true) {
        std::vector<Component*> remaining = ComponentsIn(std::array{&object.GetTransform()});
        std::erase_if(remaining, [](const Component* component) { return component->ended; });
        if (remaining.empty()) break;
        for (const Component* component : remaining) {
            // Only an object's transform passes this test, so an object is noted once per round,
            // however many components it has.
            if (component == &component->GetTransform()) ended.emplace_back(component->GetObject());
        }
        End(remaining);
    }
    World::Delete(object);
    // References to what was deleted with the tree are empty by now, so only the parts that were
    // moved out remain.
    for (const Ref<SceneObject>& movedOut : ended) {
        if (movedOut) DestroyNow(*movedOut);
    }
}

void LifeCycle::DestroyNow(Component& component) {
    End(std::array{&component});
    component.Expire();
    auto& siblings = component.GetObject().components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Holds the component until the function returns, so its destructor runs after it has left the
    // sibling list.
    const std::unique_ptr<Component> removed = std::move(*place);
    siblings.erase(place);
}

void LifeCycle::MarkActivity(SceneObject& object, bool isAboveActive, std::vector<Component*>& changed) {
    const bool active = isAboveActive && object.activeSelf;
    // The activity below depends on this flag, so where it stays the same the whole subtree can be
    // skipped.
    if (std::exchange(object.activeInHierarchy, active) == active) return;
    for (const auto& component : object.components) {
        // Routines stop when the object becomes inactive, but not when just the component is
        // disabled: Disable leaves them alone.
        if (!active) component->StopAllRoutines();
        if (component.get() != object.transform) changed.push_back(component.get());
    }
    for (Transform* child : object.transform->Children()) MarkActivity(child->GetObject(), active, changed);
}

void LifeCycle::JoinUpdates(Component& component) {
    if (component.fixedSeat.wanted) component.fixedSeat.Join(lists->fixed, component);
    if (component.updateSeat.wanted) component.updateSeat.Join(lists->update, component);
    if (component.lateSeat.wanted) component.lateSeat.Join(lists->late, component);
}

void LifeCycle::Disable(Component& component) {
    // Only a live component gets OnDisable, so the call pairs with an earlier OnEnable.
    if (!std::exchange(component.live, false)) return;
    component.fixedSeat.Leave();
    component.updateSeat.Leave();
    component.lateSeat.Leave();
    Call(component, &Component::OnDisable);
}

void LifeCycle::End(std::span<Component* const> components) {
    // All are marked before the first callback, so that no callback can bring one of them back
    // through Refresh. Each further step covers the whole group as well: every OnDisable comes
    // before the first OnDestroy, which goes only to those that had Awake.
    for (Component* component : components) component->ended = true;
    for (Component* component : components) Disable(*component);
    for (Component* component : components) {
        if (component->awoken) Call(*component, &Component::OnDestroy);
    }
    // Comes last, to stop also the routines that the callbacks above have begun.
    for (Component* component : components) component->StopAllRoutines();
}

}  // namespace Engine
