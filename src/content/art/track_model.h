#pragma once

#include <span>

#include "content/platforms/ground.h"

/// Shows the ground of one platform.
void AddGroundModel(SceneObject& parent, std::span<const Stretch> ground);

/// Shows a roof `height` above `floor`, as high as `top`.
void AddTunnelModel(SceneObject& parent, const Stretch& floor, float height, float top);
