/*
 * Runs queued loads in the order of their requests and counts the operations that await release.
 * Finish takes one from pending to succeeded or failed and tells its listeners; Release can end it
 * in either state, and runs the cleanup if it was held.
 */
#include "engine/scene/load_handle.h"

#include <deque>

#include "engine/core/service.h"
#include "engine/core/time.h"

namespace {

struct Loads {
    struct Pending {
        std::shared_ptr<LoadOperation> operation;
        std::int64_t frame = 0;
    };

    std::deque<Pending> pending;
    int held = 0;
};

}  // namespace

void LoadOperation::FinishPending(int most) {
    // One asked for by this frame's input waits, so that the frame is still drawn as the player saw it.
    auto& pending = Service<Loads>().pending;
    // The queue is in frame order, so the front one decides: a load from frame 10 runs in frame 11
    // at the earliest.
    for (; most > 0 && !pending.empty() && pending.front().frame < Time::Frame(); --most) {
        // Taken out before it runs, since its work may queue or cancel loads.
        const auto operation = std::move(pending.front().operation);
        pending.pop_front();
        operation->Finish();
    }
}

void LoadOperation::CancelPending() {
    for (const auto& load : std::exchange(Service<Loads>().pending, {})) load.operation->Release();
}

int LoadOperation::HeldCount() {
    return Service<Loads>().held;
}

void LoadOperation::Enqueue(std::shared_ptr<LoadOperation> operation) {
    Service<Loads>().pending.push_back({std::move(operation), Time::Frame()});
}

void LoadOperation::Hold(std::function<void()> onRelease) {
    // Holding again replaces the cleanup without counting twice.
    if (!std::exchange(held, true)) ++Service<Loads>().held;
    cleanup = std::move(onRelease);
}

void LoadOperation::Finish() {
    if (status != Status::Pending) return;

    Status outcome = Status::Succeeded;
    try {
        // Moved out first, so a release during the work does not destroy the function that is
        // running.
        std::exchange(work, {})();
    } catch (const std::exception& error) {
        outcome = Status::Failed;
        failure = error.what();
    }
    if (status == Status::Released) return;  // By something that the work itself set off.

    // Set before the event, so that listeners see a finished load.
    status = outcome;
    completed.Raise();
    completed.Clear();
}

void LoadOperation::Release() {
    if (std::exchange(status, Status::Released) == Status::Released) return;
    work = {};
    completed.Clear();
    if (std::exchange(held, false)) {
        --Service<Loads>().held;
        std::exchange(cleanup, {})();
    }
}
