#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Removes every listener of this owner.
    void RemoveAll(const Object* owner);
    void Clear() { listeners.reset(); }
    bool HasListeners() const;

protected:
    /// The bytes of a pointer to a member function; zeros for any other listener.
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Listener>
    static MethodKey KeyOf(const Listener& listener) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            static_assert(sizeof listener <= sizeof key);
            std::memcpy(key.data(), &listener, sizeof listener);
        }
        return key;
    }

    void Subscribe(const Object* owner, MethodKey key, std::function<void(void*)> call);
    void Unsubscribe(const Object* owner, MethodKey key);
    void Dispatch(void* arguments) const;

private:
    struct Subscription {
        Ref<const Object> owner;
        MethodKey key;
        std::function<void(void*)> call;
    };
    using Subscriptions = std::vector<std::shared_ptr<const Subscription>>;

    /// A copy of the list, less the listeners whose owner has died.
    Subscriptions Living() const;

    /// Replaced at every change, so that a dispatch under way keeps its snapshot.
    std::shared_ptr<const Subscriptions> listeners;
};

/// Calls its listeners in subscription order, over a snapshot. A listener is dropped when its owner dies, and
/// an exception in one is logged and does not stop the others.
template <class... Args>
class Event : public EventBase {
public:
    /// `listener` is a method of `owner` or any callable. It takes the event's arguments, or none at all.
    template <class Owner, class Listener>
    void Add(Owner* owner, Listener listener) {
        const MethodKey key = KeyOf(listener);
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            Listen(owner, key, std::bind_front(listener, owner));
        } else {
            Listen(owner, key, std::move(listener));
        }
    }

    /// Undoes the latest `Add` of this method for this owner, if there is one.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "use RemoveAll for a lambda");
        Unsubscribe(owner, KeyOf(method));
    }

    void Raise(Args... args) const {
        Arguments arguments(args...);
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Callable>
    void Listen(const Object* owner, MethodKey key, Callable callable) {
        Subscribe(owner, key, [callable = std::move(callable)]([[maybe_unused]] void* arguments) mutable {
            if constexpr (std::is_invocable_v<Callable&, Args&...>) {
                std::apply(callable, *static_cast<Arguments*>(arguments));
            } else {
                callable();
            }
        });
    }
};

}  // namespace Engine
