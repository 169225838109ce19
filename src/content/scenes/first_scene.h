#pragma once

#include "engine/scene/scene.h"

/// The objects that last for the whole run. They start the saved level, whose scene replaces this one.
void BuildFirstScene(Scene& scene);
