#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineTask;

/// What a routine waits for. Make one with the functions below and `co_await` it.
struct [[nodiscard]] Wait {
    enum class Kind { Seconds, RealSeconds, EndOfFrame };

    Kind kind;
    float seconds;
};

/// Waits in scaled time. Even 0 seconds lets the frame end.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
inline Wait NextFrame() {
    return Seconds(0.0f);
}
/// Waits until this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0.0f};
}

/// Names a started routine, to stop it or to `co_await` its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    /// Ends it where it waits. One that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> task;
};

/// Work spread over frames. Nothing runs until `Component::StartRoutine` takes it or another routine awaits
/// it. A routine outlives the call that made it: take arguments by value, and never write one as a capturing
/// lambda.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend struct RoutineTask;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

class Routine::promise_type {
public:
    /// Hands control back to the task, which runs the awaited routine and then this one again.
    struct InnerAwaiter : std::suspend_always {
        void await_resume() const;

        Routine inner;
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait wait);
    InnerAwaiter await_transform(Routine inner);
    InnerAwaiter await_transform(RoutineHandle other);

private:
    friend struct RoutineTask;

    RoutineTask* task = nullptr;
    std::exception_ptr failure;
};

}  // namespace Engine
