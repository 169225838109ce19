#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

/// A started routine and what it is waiting for.
struct RoutineState {
    Ref<const Tracked> owner;
    std::optional<Routine> routine;
    std::coroutine_handle<> resumeAt;  ///< The innermost of the tasks that await each other.
    std::optional<Wait> wait;
    std::int64_t waitFrame = 0;
    bool executing = false;
    bool ended = false;

    void End();
};

/// Resumes the routines, in the order in which they were started. Only the engine talks to it.
class RoutineRunner {
public:
    std::shared_ptr<RoutineState> Add(const Tracked& owner, Routine routine);
    void Resume(RoutineState& state);
    void ResumeDue();
    void ResumeEndOfFrame();

    /// Parks the routine that is executing.
    void Suspend(std::coroutine_handle<> coroutine, const Wait& wait);

private:
    std::vector<std::shared_ptr<RoutineState>> routines;
    RoutineState* executing = nullptr;
};
