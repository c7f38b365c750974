#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "engine/core/object.h"

namespace Engine {

[[noreturn]] void ThrowMissingReference();

/// Remembers an object without owning it. It reads false once the object is destroyed, and `->` then throws.
/// `T` derives from `Object`, or is an interface of such a class.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) : target(target) {
        if (!target) return;
        if constexpr (std::derived_from<U, Object>) {
            lifetime = target->GetLifetime();
        } else {
            lifetime = dynamic_cast<const Object&>(*target).GetLifetime();
        }
    }

    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}

    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : target(other.Get()), lifetime(other.lifetime) {}

    /// The target, or null when there is none any more.
    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowMissingReference();
        return target;
    }

    /// The same target as a `U`; false when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    Lifetime lifetime;
};

}  // namespace Engine
