#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/active_list.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// One piece of a scene object's behaviour. A constructor only sets defaults: the object and the fields from
/// data are there from `Awake` on. Every callback is optional, and one that is not overridden costs nothing.
class Component : public Object {
public:
    using Family = Component;

    static void Reflect(Type<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& GetObject() const { return *object; }
    Transform& GetTransform() const { return object->GetTransform(); }
    RectTransform& GetRect() const { return object->GetRect(); }
    std::string Describe() const override;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return live; }

    /// Removes this component, not its object, at the end of the frame.
    void Destroy();

    // As on `SceneObject`.

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return object->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return object->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return object->GetComponentsInChildren<T>(inactive);
    }

    /// Runs `routine` to its first wait. It ends when the object is deactivated or this component destroyed.
    /// On an inactive object nothing runs, and a warning is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a registered method after `seconds` of scaled time, even if the object is inactive by then.
    void CallLater(std::string_view method, float seconds);
    /// Cancels the delayed calls of that method, or all of them.
    void CancelCalls(std::string_view method = {});

protected:
    /// Once, when the object is first active, even on a disabled component.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only on a component that has had its `Awake`.
    virtual void OnDestroy() {}
    /// The object, or one above it, has moved to another parent. Only while active and enabled.
    virtual void OnParentChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class LifeCycle;
    friend class SceneObject;
    friend class Scheduler;
    friend class World;

    /// One of the three updates. The default of each takes the component off that list for good.
    struct UpdateSeat : ActiveList<Component>::Seat {
        void Retire() {
            wanted = false;
            Leave();
        }

        bool wanted = true;
    };

    virtual void FixedUpdate() { fixedSeat.Retire(); }
    virtual void Update() { updateSeat.Retire(); }
    virtual void LateUpdate() { lateSeat.Retire(); }

    SceneObject* object = nullptr;
    UpdateSeat fixedSeat, updateSeat, lateSeat;
    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool awoken = false;
    bool live = false;
    bool started = false;
    bool ended = false;
};

// Nearly every component mentions these, so they are compiled only once.
extern template const TypeInfo& TypeOf<Component>();
extern template const TypeInfo& TypeOf<Ref<SceneObject>>();
extern template const TypeInfo& TypeOf<Ref<Transform>>();

}  // namespace Engine
