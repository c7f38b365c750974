#pragma once

#include <functional>
#include <tuple>
#include <type_traits>

#include "engine/reflect/type_info.h"

namespace Engine {

template <class T>
const TypeInfo& TypeOf();

[[noreturn]] void ThrowReadOnly();

/// What a class fills in its `static void Reflect(Type<T>& type)`:
///
///     type.Base<Trap>();
///     type.Field("duration", &TriggerTrap::duration);
///     type.State("active", &TriggerTrap::active);
///     type.Method("Use", &TriggerTrap::Use);
///
/// A field may be a bool, number, string, enumeration, vector, colour, `Value`, reflected record, `Ref`,
/// `shared_ptr` (an asset), `unique_ptr` (an owned record of any subclass), or a `vector`, `optional` or
/// string-keyed `map` of those. `OnBeforeSerialize` and `OnAfterDeserialize` are called where they exist.
/// A class with nothing to add needs no `Reflect`.
/// Enumerations need no list of names; a free `Reflect(Type<E>&)` may give one markers.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Replaces the name taken from the C++ type.
    void Name(std::string name) { info.name = std::move(name); }

    /// Names a base class or an interface. `Component` and `Asset` go without saying.
    template <class B>
    void Base() {
        info.AddBase({&TypeOf<B>(), [](void* object) -> void* { return static_cast<B*>(Self(object)); }});
    }

    template <class A>
    void Mark(A attribute) {
        info.Mark(std::move(attribute));
    }

    /// What a designer sets: loaded from data, copied with its holder and written to records.
    /// It is given as a member, or as a getter and a setter.
    template <class... Accessors>
    Attributed& Field(std::string_view name, Accessors... accessors) {
        return AddField(name, true, accessors...);
    }

    /// Run-time state: reachable by name, but neither copied nor written. A getter alone makes it read-only.
    template <class... Accessors>
    Attributed& State(std::string_view name, Accessors... accessors) {
        return AddField(name, false, accessors...);
    }

    /// A method that bindings, clips, delayed calls and play scripts can call.
    template <class R, class C, class... Args>
    Attributed& Method(std::string_view name, R (C::*method)(Args...)) {
        return AddMethod<false, Args...>(name, method);
    }
    template <class R, class C, class... Args>
    Attributed& Method(std::string_view name, R (C::*method)(Args...) const) {
        return AddMethod<false, Args...>(name, method);
    }
    /// The form that picks an overload or fills in default arguments: `+[](T& self, int x) { ... }`.
    template <class R, class... Args>
    Attributed& Method(std::string_view name, R (*method)(T&, Args...)) {
        return AddMethod<false, Args...>(name, method);
    }

    template <class R, class... Args>
    Attributed& StaticMethod(std::string_view name, R (*function)(Args...)) {
        return AddMethod<true, Args...>(name, function);
    }

    /// Lets data give the whole record as something other than a map of fields, such as a list or a text.
    void Shorthand(void (*read)(T&, const Value&, const Resolver&), Value (*write)(const T&) = nullptr) {
        info.readShorthand = [read](void* object, const Value& value, const Resolver& resolver) {
            read(*Self(object), value, resolver);
        };
        if (write) info.writeShorthand = [write](void* object) { return write(*Self(object)); };
    }

private:
    using Visitor = FunctionRef<void(void*)>;

    static T* Self(void* object) { return static_cast<T*>(object); }

    template <class Getter, class... Setter>
    FieldInfo& AddField(std::string_view name, bool stored, Getter get, Setter... set) {
        using F = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        const auto accessor = [get, set...](void* object, [[maybe_unused]] Access access, Visitor visit) {
            if constexpr (std::is_member_object_pointer_v<Getter> && sizeof...(Setter) == 0) {
                visit(&(Self(object)->*get));
            } else {
                if (access == Access::Modify && sizeof...(Setter) == 0) ThrowReadOnly();
                F value = std::invoke(get, *Self(object));
                visit(&value);
                if (access == Access::Modify) (std::invoke(set, *Self(object), std::move(value)), ...);
            }
        };
        return info.AddField(name, &TypeOf<F>, stored, accessor);
    }

    template <bool IS_STATIC, class... Args, class Callable>
    MethodInfo& AddMethod(std::string_view name, Callable callable) {
        const auto method = [callable]([[maybe_unused]] void* object, std::span<const Value> values,
                                       const Resolver& resolver) {
            const auto call = [&](auto&... arguments) {
                [[maybe_unused]] std::size_t index = 0;
                (ReadArgument(arguments, values[index++], resolver), ...);
                if constexpr (IS_STATIC) {
                    return Result([&] { return callable(arguments...); });
                } else {
                    return Result([&] { return std::invoke(callable, *Self(object), arguments...); });
                }
            };
            std::tuple<std::remove_cvref_t<Args>...> arguments;
            return std::apply(call, arguments);
        };
        return info.AddMethod(name, IS_STATIC, {&TypeOf<std::remove_cvref_t<Args>>...}, method);
    }

    template <class A>
    static void ReadArgument(A& argument, const Value& value, const Resolver& resolver) {
        TypeOf<A>().codec->Read(&argument, value, resolver);
    }

    template <class Call>
    static Value Result(const Call& call) {
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            return {};
        } else {
            auto result = call();
            return TypeOf<decltype(result)>().codec->Write(&result);
        }
    }

    TypeInfo& info;
};

}  // namespace Engine

#include "engine/reflect/type_of.h"
