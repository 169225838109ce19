/*
 * Keeps the run's cleanups and calls them newest first.
 */
#include "engine/core/service.h"

#include <vector>

namespace {

std::vector<std::function<void()>> cleanups;

}  // namespace

void AtEndOfRun(std::function<void()> cleanup) {
    cleanups.push_back(std::move(cleanup));
}

void EndRun() {
    while (!cleanups.empty()) {
        const auto cleanup = std::move(cleanups.back());
        // Removed before it runs, so a cleanup may register another.
        cleanups.pop_back();
        cleanup();
    }
}
