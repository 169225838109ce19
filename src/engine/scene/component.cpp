/*
 * Works out which moments of a component's life are due from a few flags and its object's
 * activity. Switching it on or off and destroying it change a flag and then call Refresh, which
 * compares what should run with what does. Flags change before the matching method is called, so a
 * nested Refresh does not call it twice.
 */
#include "engine/scene/component.h"

#include "engine/core/service.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace {

/// Owns the listeners that end when a component is disabled, and lends them its name.
class Span final : public Tracked {
public:
    explicit Span(const Component& component) : component(component) {}
    std::string DebugName() const override { return component.DebugName(); }

private:
    const Component& component;
};

}  // namespace

std::string Component::DebugName() const {
    return fmt::format("{} ({})", object->Name(), TypeName(typeid(*this)));
}

void Component::SetEnabled(bool value) {
    if (value == enabled) return;
    enabled = value;
    // Before creation the value is only stored; Refresh reads it once OnCreate has run.
    if (created) Refresh();
}

void Component::Destroy() {
    Service<World>().doomedComponents.emplace_back(this);
}

void Component::DestroyImmediately() {
    if (dying) return;
    // Goes first so that a running component gets its OnDisable before its OnDestroy.
    BeginDestruction();
    FinishDestruction();
    Retire();
    Service<World>().withDeadComponents.emplace_back(object);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Require(object->IsActive() && !dying, "a routine cannot start on the inactive object \"{}\"",
            object->Name());
    // Forgets finished routines, or the list would grow with each start.
    std::erase_if(routines, [](const RoutineHandle& started) { return !started.IsRunning(); });

    // Listed before its first step, which may already deactivate the object.
    RoutineRunner& runner = Service<RoutineRunner>();
    const auto state = runner.Add(*this, std::move(routine));
    routines.emplace_back(state);
    runner.Resume(*state);
    return RoutineHandle(state);
}

void Component::StopAllRoutines() {
    // The list is emptied first, so whatever a stopping routine sets off cannot change the list
    // being walked.
    for (RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::WatchPlacement() {
    object->watched = true;
}

const Tracked& Component::EnabledSpan() {
    Require(running, "only an enabled component can listen while enabled");
    if (!enabledSpan) enabledSpan = std::make_unique<Span>(*this);
    return *enabledSpan;
}

void Component::Refresh() {
    // Does not ask for `enabled`: a disabled component on an active object is still created, but
    // gets no OnEnable.
    if (built && !created && !dying && object->IsActive()) {
        created = true;
        Guarded(*this, [this] { OnCreate(); });
    }

    // Worked out after OnCreate, which may itself have disabled the component or deactivated its
    // object.
    const bool shouldRun = created && enabled && !dying && object->IsActive();
    if (shouldRun && !running) {
        running = true;
        if (!started) Service<World>().awaitingFirstFrame.emplace_back(this);
        Guarded(*this, [this] { OnEnable(); });
    } else if (!shouldRun && running) {
        running = false;
        // Ends the listeners before OnDisable, so events raised there no longer reach them.
        enabledSpan.reset();
        Guarded(*this, [this] { OnDisable(); });
    }

    // Disabling the component alone leaves its routines running.
    if (dying || !object->IsActive()) StopAllRoutines();
}

void Component::BeginDestruction() {
    dying = true;
    Refresh();
}

void Component::FinishDestruction() {
    if (std::exchange(destroyed, true)) return;
    if (created) Guarded(*this, [this] { OnDestroy(); });
}
