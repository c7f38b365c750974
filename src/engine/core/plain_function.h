#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

namespace Engine {

template <class Signature>
class PlainFunction;

/// Owns a small callable made of plain bytes, such as a lambda over pointers. It compiles far faster than
/// `std::function`, which counts where there is one for every reflected field.
template <class Result, class... Args>
class PlainFunction<Result(Args...)> {
public:
    PlainFunction() = default;

    template <class Callable>
    PlainFunction(Callable callable) : call(&Call<Callable>) {
        static_assert(std::is_trivially_copyable_v<Callable> && sizeof callable <= sizeof storage);
        new (storage) Callable(callable);
    }

    explicit operator bool() const { return call != nullptr; }
    Result operator()(Args... args) const { return call(storage, args...); }

private:
    template <class Callable>
    static Result Call(const void* callable, Args... args) {
        return (*static_cast<const Callable*>(callable))(args...);
    }

    alignas(void*) std::byte storage[4 * sizeof(void*)] = {};
    Result (*call)(const void*, Args...) = nullptr;
};

}  // namespace Engine
