#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

/// Gives the components their moments, always in the same order. Only the engine talks to it.
class World {
public:
    void RunFirstFrames();
    void RunPhysicsStep();
    void RunFrame();
    void RunLateFrame();
    /// Destroys what was asked to go this frame, and frees everything destroyed.
    void FinishDestruction();
    void Quit();

private:
    friend class BuildScope;
    friend class Component;
    friend class SceneObject;

    using Components = std::vector<Ref<Component>>;

    struct DoomedObject {
        Ref<SceneObject> object;
        double gameTime = 0;
    };

    static void Run(Components& list, void (Component::*moment)(), Component::Tick tick);
    /// Refreshes each of `components`, the engine's early ones first.
    static void Refresh(const Components& components);
    void CreateBuiltComponents();
    bool DestroyDoomed();

    int buildDepth = 0;
    Components beingBuilt;
    Components awaitingFirstFrame;
    Components physicsStepList;
    Components frameList;
    Components lateFrameList;

    std::vector<DoomedObject> doomedObjects;
    Components doomedComponents;
    std::vector<Ref<SceneObject>> withDeadComponents;
    std::vector<std::unique_ptr<SceneObject>> graveyard;
};
