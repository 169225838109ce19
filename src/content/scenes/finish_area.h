#pragma once

#include "engine/scene/scene.h"
#include "track/basic_interactable.h"

/// The finish line and the ground beyond it. The generator moves it to the end of the track.
struct FinishArea {
    SceneObject& root;
    Brendix::Interactables::BasicInteractable& playerLine;
    Brendix::Interactables::BasicInteractable& rivalLine;
};

FinishArea AddFinishArea(Scene& scene);
