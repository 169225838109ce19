#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

class SceneObject;

/// One behaviour of a scene object. Its settings are public members; it acts at the moments it overrides.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }
    std::string DebugName() const override;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from `OnEnable` to `OnDisable`: created, enabled and on an active object.
    bool IsRunning() const { return running; }

    /// Removes the component at the end of the frame; its object stays.
    void Destroy();
    void DestroyImmediately();

    /// Runs `routine` up to its first wait. It ends when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active and its scene or template has been built whole.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame in which the component runs, before its other frame moments.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that has had its `OnCreate`.
    virtual void OnDestroy() {}
    virtual void OnQuit() {}

    /// Listens with a method of this component until it is next disabled. For use in `OnEnable`.
    template <class... Args, class Self, class Signature>
    void ListenWhileEnabled(Event<Args...>& event, Signature Self::*method) {
        event.Add(EnabledSpan(), std::bind_front(method, static_cast<Self*>(this)));
    }

    // For the engine's own components.

    /// Whether to be created ahead of the other components built with it, which may rely on it.
    virtual bool IsCreatedEarly() const { return false; }
    /// Asks for `OnPlacementChanged`. Call it from `OnCreate`.
    void WatchPlacement();
    enum class Change { Pose, Parent, Layer };
    /// `source`, which is this object or an ancestor, was written to by anything but the simulation.
    /// Only take note here: the hierarchy must not be changed.
    virtual void OnPlacementChanged(const SceneObject& /*source*/, Change /*change*/) {}

private:
    friend class SceneObject;
    friend class World;

    enum Tick : std::uint8_t { kPhysicsTick = 1, kFrameTick = 2, kLateFrameTick = 4 };

    // A component that does not override one of these is called once, and then never again.
    virtual void OnPhysicsStep() { idleTicks |= kPhysicsTick; }
    virtual void OnFrame() { idleTicks |= kFrameTick; }
    virtual void OnLateFrame() { idleTicks |= kLateFrameTick; }

    const Tracked& EnabledSpan();
    /// Runs the moments that are due since the component or its object was switched on or off.
    void Refresh();
    void BeginDestruction();
    void FinishDestruction();

    SceneObject* object = nullptr;
    std::unique_ptr<Tracked> enabledSpan;
    std::vector<RoutineHandle> routines;
    std::uint32_t typeNumber = 0;  ///< Of its class, given as it is attached.
    std::uint8_t idleTicks = 0;
    bool enabled = true;
    bool built = false;
    bool created = false;
    bool running = false;
    bool started = false;
    bool dying = false;
    bool destroyed = false;
};
