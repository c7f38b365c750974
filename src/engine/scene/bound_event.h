#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/reflect/access.h"

namespace Engine {

/// A call that a designer wired up in data:
///
///     { "call": "Door.Open", "target": "#Gate", "argument": true }
///
/// Without a target it goes to a static method, or to the scene's first component of that type. Without an
/// argument, a method that takes one gets the event's own.
struct Binding {
    static void Reflect(Type<Binding>& type);

    /// Reads a list of bindings, and checks that what they name exists.
    static std::vector<Binding> ReadList(const Value& list, const Resolver& resolver);
    /// Makes each call. A failure is logged and does not stop the rest.
    static void CallAll(std::vector<Binding> bindings, const Value& eventArgument);

    std::string type;
    std::string method;
    bool hasTarget = false;
    Ref<Object> target;
    Value argument;
};

/// An event that data can listen to as well: as a field, it is a list of bindings. They run before the
/// listeners that code has added.
template <class... Args>
class BoundEvent : public Event<Args...> {
public:
    static void Reflect(Type<BoundEvent>& type) {
        type.Field("bindings", &BoundEvent::bindings);
        type.Shorthand([](BoundEvent& event, const Value& list, const Resolver& resolver) {
            event.bindings = Binding::ReadList(list, resolver);
        });
    }

    void Raise(Args... args) const {
        if (!bindings.empty()) Binding::CallAll(bindings, ArgumentOf(args...));
        Event<Args...>::Raise(args...);
    }

    std::vector<Binding> bindings;

private:
    static Value ArgumentOf(const Args&... args) {
        if constexpr (sizeof...(Args) == 1) {
            return ToValue(args...);
        } else {
            return {};
        }
    }
};

}  // namespace Engine
