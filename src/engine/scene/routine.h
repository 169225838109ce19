#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

struct RoutineState;

/// What a routine can `co_await`. Every wait but `EndOfFrame` lasts at least until the next frame.
class Wait {
public:
    enum class Kind { GameTime, RealTime, Condition, EndOfFrame };

    explicit Wait(Kind kind, double until = 0, std::function<bool()> condition = {})
        : kind(kind), until(until), condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> coroutine) const;
    void await_resume() const {}

    bool IsEndOfFrame() const { return kind == Kind::EndOfFrame; }
    bool IsOver() const;

private:
    Kind kind;
    double until;
    std::function<bool()> condition;
};

Wait Seconds(float gameSeconds);
Wait RealSeconds(float realSeconds);
Wait NextFrame();
/// Until this frame has been drawn; the next one, if that has happened already.
Wait EndOfFrame();
/// Until `condition` holds, asked once a frame.
Wait Until(std::function<bool()> condition);

/// Where a coroutine leaves what it returns.
template <class T>
struct TaskResult {
    std::optional<T> value;

    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

/// A coroutine that gives a `T`. It starts when a routine awaits it, and ends with that routine; what it
/// throws reaches the one that awaits it. Take parameters by value: references do not outlive a wait.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().caller; }
    };

    struct promise_type : TaskResult<T> {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Task() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        handle.promise().caller = caller;
        return handle;
    }
    T await_resume() {
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
        return handle.promise().Take();
    }

private:
    explicit Task(Handle handle) : handle(handle) {}

    Handle handle;
};

/// A coroutine for `Component::StartRoutine`, or for another routine to await.
using Routine = Task<void>;

/// Stops a started routine, or tells whether it still runs. An empty one does neither.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineState> state;
};
