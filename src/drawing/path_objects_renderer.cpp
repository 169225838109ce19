/*
 * Empties the holder, then places an instance every spacing units from the start of the path.
 */
#include "drawing/path_objects_renderer.h"

#include "drawing/helper_util.h"

void PathObjectsRenderer::DestroyObjects() {
    // A copied list stays whole while the loop destroys what it names.
    const std::vector<Ref<SceneObject>> children = holder->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child) (*child)->DestroyImmediately();
    }
}

void PathObjectsRenderer::OnPathUpdated() {
    const float length = Path().Length();
    const int steps = Brendix::Draw::HelperUtil::CountSteps(length, spacing);
    DestroyObjects();
    for (int i = 0; i <= steps; ++i) {
        const float distance = spacing * static_cast<float>(i);
        // At spacing 3, a length of 9 gets no instance at 9, the path's end, which on a loop is
        // its start again.
        if (distance >= length) break;
        objectTemplate.Instantiate({.parent = holder,
                                    .position = Path().PointAtDistance(distance),
                                    .rotation = Path().RotationAtDistance(distance)});
    }
}
