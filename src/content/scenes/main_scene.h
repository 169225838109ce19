#pragma once

#include "engine/scene/scene.h"

/// The race and its screens. It is built anew for every level.
void BuildMainScene(Scene& scene);
