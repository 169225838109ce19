/*
 * Holds a bezier path and builds its vertex path on first request, dropping that whenever the
 * bezier changes.
 */
#include "engine/curves/path_creator.h"

void PathCreator::SetBezier(BezierPath value) {
    bezier = std::move(value);
    path.reset();
}

void PathCreator::AddSegmentToEnd(Vec3 localAnchor) {
    bezier.AddSegmentToEnd(localAnchor);
    path.reset();
}

const VertexPath& PathCreator::Path() const {
    if (!path) path.emplace(bezier, Object());
    return *path;
}
