#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/error.h"
#include "engine/core/event.h"
#include "engine/scene/routine.h"

/// One piece of background work, whatever it gives.
class LoadOperation {
public:
    enum class Status { Pending, Succeeded, Failed, Released };

    /// Runs the work of up to `most` operations started before this frame, oldest first. Called by the
    /// engine.
    static void FinishPending(int most);
    static void CancelPending();
    /// How many operations are waiting for their release.
    static int HeldCount();

private:
    template <class>
    friend class LoadHandle;

    static void Enqueue(std::shared_ptr<LoadOperation> operation);
    void Hold(std::function<void()> onRelease);
    void Finish();
    void Release();

    Status status = Status::Pending;
    std::string failure;
    std::function<void()> work;
    std::function<void()> cleanup;
    Event<> completed;
    bool held = false;
};

/// A load that finishes at the start of a later frame. Copies share the one operation. A routine can
/// `co_await` it: that gives the result, or throws the reason of the failure.
template <class T>
class LoadHandle {
public:
    LoadHandle() = default;

    /// Has `work` run when the load's turn comes; what it throws fails the load.
    static LoadHandle Start(std::function<T()> work) {
        LoadHandle handle;
        handle.state = std::make_shared<State>();
        handle.state->work = [state = handle.state.get(), work = std::move(work)] { state->result = work(); };
        LoadOperation::Enqueue(handle.state);
        return handle;
    }

    /// Makes the handle count as held until `Release`, which then calls `onRelease` with the result.
    LoadHandle Held(std::function<void(const T&)> onRelease = {}) const {
        state->Hold([state = state.get(), onRelease = std::move(onRelease)] {
            if (onRelease) onRelease(state->result);
        });
        return *this;
    }

    /// A load that finishes right after this one, with `convert` of its result. Releasing it releases this.
    template <class Convert, class U = std::invoke_result_t<Convert, T>>
    LoadHandle<U> Then(Convert convert) const {
        const LoadHandle first = *this;
        const auto second = LoadHandle<U>::Start([first, convert] { return convert(first.Take()); });
        return second.Held([first](const U&) { first.Release(); });
    }

    /// False for an empty or a released handle.
    bool IsValid() const { return state && state->status != Status::Released; }
    bool IsDone() const { return !state || state->status != Status::Pending; }
    bool Succeeded() const { return state && state->status == Status::Succeeded; }
    float Progress() const { return IsDone() ? 1 : 0; }
    /// An empty value unless the load has succeeded.
    T Result() const { return Succeeded() ? state->result : T(); }
    std::string Failure() const { return state ? state->failure : ""; }

    /// Calls `callback` once the load has succeeded or failed, at once if it has; never after a release.
    void WhenDone(const Tracked& owner, std::function<void(const LoadHandle&)> callback) const {
        if (!IsValid()) return;
        if (IsDone()) return callback(*this);
        state->completed.Add(owner, [handle = *this, callback = std::move(callback)] { callback(handle); });
    }

    /// Cancels a load that has not finished, and lets go of what a finished one holds.
    void Release() const {
        if (state) state->Release();
    }

    bool operator==(const LoadHandle&) const = default;

    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> coroutine) const {
        Until([handle = *this] { return handle.IsDone(); }).await_suspend(coroutine);
    }
    T await_resume() const { return Take(); }

private:
    using Status = LoadOperation::Status;
    struct State : LoadOperation {
        T result{};
    };

    T Take() const {
        Require(Succeeded(), "{}", IsValid() ? state->failure : "the load was released");
        return state->result;
    }

    std::shared_ptr<State> state;
};
