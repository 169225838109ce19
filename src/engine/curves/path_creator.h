#pragma once

#include <optional>

#include "engine/curves/vertex_path.h"

/// Makes its object a path object: a bezier path in the object's local space, and the vertices along it.
class PathCreator : public Component {
public:
    /// Raised by `TriggerPathUpdate` only: a change of the path is silent until then.
    Event<> OnPathUpdated;

    const BezierPath& Bezier() const { return bezier; }
    void SetBezier(BezierPath value);
    void AddSegmentToEnd(Vec3 localAnchor);

    /// Good until the bezier path next changes.
    const VertexPath& Path() const;
    void TriggerPathUpdate() { OnPathUpdated.Raise(); }

private:
    BezierPath bezier;
    mutable std::optional<VertexPath> path;
};
