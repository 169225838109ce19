/*
 * Drives components through creation, first frame, recurring ticks and destruction. Components
 * made under a BuildScope wait until the outermost scope ends and are then refreshed together.
 * RunFirstFrames enters each started component in the tick lists, which Run walks and thins out.
 * Destruction is collected in lists that FinishDestruction empties.
 */
#include "engine/scene/world.h"

#include "engine/core/service.h"
#include "engine/scene/scenes.h"

BuildScope::BuildScope() {
    ++Service<World>().buildDepth;
}

BuildScope::~BuildScope() {
    World& world = Service<World>();
    if (--world.buildDepth == 0) world.CreateBuiltComponents();
}

void World::CreateBuiltComponents() {
    const Components built = std::exchange(beingBuilt, {});
    for (const Ref<Component>& component : built) {
        // All are marked before any is refreshed, so one reached through another's refresh already
        // counts as built.
        if (component) component->built = true;
    }
    Refresh(built);
}

void World::Refresh(const Components& components) {
    for (const bool early : {true, false}) {
        for (const Ref<Component>& component : components) {
            if (component && component->IsCreatedEarly() == early) component->Refresh();
        }
    }
}

void World::RunFirstFrames() {
    // Components queued by an OnFirstFrame get theirs in this same call. One that is not running
    // is dropped from the queue.
    while (!awaitingFirstFrame.empty()) {
        for (const Ref<Component>& component : std::exchange(awaitingFirstFrame, {})) {
            if (!component || !component->running || component->started) continue;
            component->started = true;
            for (Components* list : {&physicsStepList, &frameList, &lateFrameList})
                list->push_back(component);
            Guarded(*component, [&] { component->OnFirstFrame(); });
        }
    }
}

void World::RunPhysicsStep() {
    Run(physicsStepList, &Component::OnPhysicsStep, Component::kPhysicsTick);
}

void World::RunFrame() {
    Run(frameList, &Component::OnFrame, Component::kFrameTick);
}

void World::RunLateFrame() {
    Run(lateFrameList, &Component::OnLateFrame, Component::kLateFrameTick);
}

// The lists grow only in RunFirstFrames, so no callback can disturb the walk.
void World::Run(Components& list, void (Component::*moment)(), Component::Tick tick) {
    std::erase_if(list, [&](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (!component) return true;
        if (component->running) Guarded(*component, [&] { (component->*moment)(); });
        // Checked after the call, so a component that turns out idle for this tick leaves the list
        // for good, as `started` bars a second entry.
        return (component->idleTicks & tick) != 0;
    });
}

void World::FinishDestruction() {
    // Destroying may doom more, hence the repetition.
    while (DestroyDoomed()) {
    }
    for (const Ref<SceneObject>& object : std::exchange(withDeadComponents, {})) {
        if (object)
            std::erase_if(object->components, [](const auto& component) { return component->destroyed; });
    }
    std::exchange(graveyard, {}).clear();
}

bool World::DestroyDoomed() {
    bool destroyedAny = !doomedComponents.empty();
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
        if (component) component->DestroyImmediately();
    }
    for (const DoomedObject& doomed : std::exchange(doomedObjects, {})) {
        if (!doomed.object) continue;
        if (doomed.gameTime > Time::Now()) {
            // Does not count as destroyed, or FinishDestruction would loop forever. With a
            // gameTime of 5, the object is put back at 3 and goes at 5.
            doomedObjects.push_back(doomed);
        } else {
            doomed.object->DestroyImmediately();
            destroyedAny = true;
        }
    }
    return destroyedAny;
}

void World::Quit() {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        if (component && component->created) Guarded(*component, [&] { component->OnQuit(); });
    }
}
