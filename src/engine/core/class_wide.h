#pragma once

#include <utility>

namespace Engine {

/// The part of `ClassWide` that does not depend on its type.
class ClassWideSlot {
public:
    /// Destroys every class-wide value, the newest first. The application calls it when it ends.
    static void ResetAll();

protected:
    constexpr ClassWideSlot() = default;
    ClassWideSlot(const ClassWideSlot&) = delete;

    void Hold(void* newValue, void (*destroyValue)(void*));

    void* value = nullptr;

private:
    void (*destroy)(void*) = nullptr;
    ClassWideSlot* older = nullptr;
};

/// Holds static state for one run of the application: made at first use, gone when the run ends.
///
///     static inline ClassWide<Ref<Level>> instance;      // Level::instance->Load(3)
///     static inline ClassWide<Event<int>> onChanged;     // Coins::onChanged->Raise(5)
template <class T>
class ClassWide : ClassWideSlot {
public:
    constexpr ClassWide() = default;

    /// The held value itself; for a held pointer that is the pointer, not its target.
    T& Get() {
        if (!value) Hold(new T(), [](void* held) { delete static_cast<T*>(held); });
        return *static_cast<T*>(value);
    }

    /// Reaches the value's members, or its target's when the value is a `Ref` or a smart pointer.
    decltype(auto) operator->() {
        if constexpr (requires(T held) { held.operator->(); }) {
            return Get();
        } else {
            return &Get();
        }
    }

    /// The target of a held pointer.
    auto& operator*() { return *Get(); }

    explicit operator bool() { return static_cast<bool>(Get()); }

    template <class U>
    ClassWide& operator=(U&& newValue) {
        Get() = std::forward<U>(newValue);
        return *this;
    }
};

}  // namespace Engine
