/*
 * Calls the build at each path update, and once at the first frame if the path already has two
 * points.
 */
#include "drawing/path_renderer.h"

void PathRenderer::OnEnable() {
    pathCreator = Object().Get<PathCreator>();
    ListenWhileEnabled(pathCreator->OnPathUpdated, &PathRenderer::OnPathUpdated);
}

void PathRenderer::OnFirstFrame() {
    if (Path().NumPoints() >= 2) OnPathUpdated();
}
