#include "engine/scene/load_handle.h"

#include <vector>

#include "engine/core/service.h"

namespace {

struct Loads {
    std::vector<std::shared_ptr<LoadOperation>> pending;
    int held = 0;
};

}  // namespace

void LoadOperation::FinishPending() {
    for (const auto& operation : std::exchange(Service<Loads>().pending, {})) operation->Finish();
}

void LoadOperation::CancelPending() {
    for (const auto& operation : std::exchange(Service<Loads>().pending, {})) operation->Release();
}

int LoadOperation::HeldCount() {
    return Service<Loads>().held;
}

void LoadOperation::Enqueue(std::shared_ptr<LoadOperation> operation) {
    Service<Loads>().pending.push_back(std::move(operation));
}

void LoadOperation::Hold(std::function<void()> onRelease) {
    if (!std::exchange(held, true)) ++Service<Loads>().held;
    cleanup = std::move(onRelease);
}

void LoadOperation::Finish() {
    if (status != Status::Pending) return;

    Status outcome = Status::Succeeded;
    try {
        std::exchange(work, {})();
    } catch (const std::exception& error) {
        outcome = Status::Failed;
        failure = error.what();
    }
    if (status == Status::Released) return;  // By something that the work itself set off.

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
