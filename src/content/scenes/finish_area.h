#pragma once

#include "engine/scene/scene.h"
#include "menus/level_end_factors_generator.h"
#include "track/basic_interactable.h"

/// The finish line and what lies beyond it. The generator moves it to the end of the track.
struct FinishArea {
    SceneObject& root;
    Brendix::Interactables::BasicInteractable& playerLine;
    Brendix::Interactables::BasicInteractable& rivalLine;
    Brendix::LevelEndFactors::LevelEndFactorsGenerator& gates;
};

FinishArea AddFinishArea(Scene& scene);
