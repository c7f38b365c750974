#pragma once

#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature>
class FunctionRef;

/// A borrowed callable, for parameters that are called before the function returns. Never store one.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Callable>
    requires std::is_invocable_r_v<Result, const Callable&, Args...> FunctionRef(const Callable& callable)
        : target(&callable), call([](const void* target, Args... args) -> Result {
              return static_cast<Result>(
                  (*static_cast<const Callable*>(target))(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return call(target, std::forward<Args>(args)...); }

private:
    const void* target;
    Result (*call)(const void*, Args...);
};

}  // namespace Engine
