/*
 * Collects input in one batch while the game reads another. The Queue functions write to `queued`
 * and keep `held` and `primaryId` up to date at once; `BeginFrame` then moves `queued` into
 * `current`, which the getters read. What the getters see of pointers therefore holds still for a
 * whole frame, apart from the mark that the canvas sets on an event.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/service.h"

namespace {

/// What happened between two frames.
struct Batch {
    std::vector<PointerEvent> events;
    std::vector<Key> keys;
    bool primaryPressed = false;
    bool primaryReleased = false;
    bool primaryHeld = false;
    Vec2 position;
};

struct InputState {
    Batch current;
    Batch queued;
    std::map<int, Vec2> held;  ///< The position of each pointer that is down, as far as the queue goes.
    // Empty also when the primary pointer has gone up before the others. With 0 and 1 down,
    // releasing 0 leaves 1 held but not primary; the next primary is the first press after `held`
    // has emptied.
    std::optional<int> primaryId;
    bool keysIgnored = false;
};

const Batch& Current() {
    return Service<InputState>().current;
}

}  // namespace

std::span<const PointerEvent> Input::PointerEvents() {
    return Current().events;
}

bool Input::PrimaryPressed() {
    return Current().primaryPressed;
}

bool Input::PrimaryReleased() {
    return Current().primaryReleased;
}

bool Input::PrimaryHeld() {
    return Current().primaryHeld;
}

Vec2 Input::PointerPosition() {
    return Current().position;
}

bool Input::KeyPressed(Key key) {
    return !Service<InputState>().keysIgnored && std::ranges::count(Current().keys, key) > 0;
}

void Input::SetKeysIgnored(bool ignored) {
    Service<InputState>().keysIgnored = ignored;
}

void Input::QueuePress(Vec2 position, int pointerId) {
    InputState& state = Service<InputState>();
    // A release can get lost on its way, and the gesture that it belonged to must still end.
    if (state.held.contains(pointerId)) QueueRelease(state.held.at(pointerId), pointerId);

    if (state.held.empty()) {
        state.primaryId = pointerId;
        state.queued.primaryPressed = true;
        state.queued.position = position;
    }
    state.held[pointerId] = position;
    state.queued.events.push_back({PointerPhase::Press, position, pointerId});
}

void Input::QueueMove(Vec2 position, int pointerId) {
    InputState& state = Service<InputState>();
    // With nothing held, a mouse move changes the position but makes no event.
    if (state.held.empty() || state.primaryId == pointerId) state.queued.position = position;
    if (!state.held.contains(pointerId)) return;

    state.held[pointerId] = position;
    state.queued.events.push_back({PointerPhase::Move, position, pointerId});
}

void Input::QueueRelease(Vec2 position, int pointerId) {
    InputState& state = Service<InputState>();
    // Drops the release of a pointer that is not down, such as a real one that follows
    // `QueueReleaseAll`.
    if (state.held.erase(pointerId) == 0) return;

    if (state.primaryId == pointerId) {
        state.primaryId.reset();
        state.queued.primaryReleased = true;
        state.queued.position = position;
    }
    state.queued.events.push_back({PointerPhase::Release, position, pointerId});
}

void Input::QueueReleaseAll() {
    // A copy, because `QueueRelease` erases from the map itself.
    const std::map<int, Vec2> held = Service<InputState>().held;
    for (const auto& [pointerId, position] : held) QueueRelease(position, pointerId);
}

void Input::QueueKey(Key key) {
    Service<InputState>().queued.keys.push_back(key);
}

void Input::BeginFrame() {
    InputState& state = Service<InputState>();
    // The position carries over, so a frame without moves still reports the last place.
    state.current = std::exchange(state.queued, Batch{.position = state.queued.position});
    // A press and release within one frame give pressed and released, but not held.
    state.current.primaryHeld = state.primaryId.has_value();
}

void Input::MarkTakenByCanvas(std::size_t index) {
    Service<InputState>().current.events.at(index).takenByCanvas = true;
}
