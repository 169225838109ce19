#pragma once

#include "drawing/path_renderer.h"
#include "engine/scene/template.h"

/// Lays instances of a template along a path, facing along it, in place of all the holder's children.
class PathObjectsRenderer : public PathRenderer {
public:
    Template<> objectTemplate;
    float spacing = 3;  ///< World units along the path.

    void DestroyObjects();

protected:
    void OnPathUpdated() override;
};
