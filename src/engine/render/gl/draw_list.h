#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

/// One submesh that a camera is to draw.
struct DrawItem {
    const Renderer* renderer = nullptr;
    Renderer::Shape shape;
    std::size_t submesh = 0;
    const Material* material = nullptr;
    Bounds bounds;
    float distance = 0;  ///< From the eye to the middle of the renderer.
    float reach = 0;     ///< From the eye to its farthest corner.
};

/// What one camera sees, in drawing order. It is good until the scene next changes.
struct DrawList {
    /// Near to far, so that few pixels are shaded twice. Going by the far end puts the ground after
    /// everything that stands on it.
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> blended;  ///< Far to near.
    std::vector<DrawItem> casters;

    /// Takes the casters from within `shadowSpace`, whether or not the camera sees them.
    DrawList(const Camera& camera, const Frustum& shadowSpace);
};
