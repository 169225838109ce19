#pragma once

#include <vector>

#include "engine/curves/cubic_curve.h"

/// All of space, or the plane onto which a path is flattened.
enum class PathSpace { Xyz, Xy, Xz };

/// How an appended segment leaves the end of the path.
enum class ControlMode {
    Aligned,    ///< In the direction in which the path ends.
    Mirrored,   ///< In that direction, and as strongly.
    Free,       ///< Straight for the new anchor, with a corner.
    Automatic,  ///< The whole path is kept smooth, so its last segment bends to meet the new one.
};

/// A smooth path of bezier segments through anchor points.
class BezierPath {
public:
    /// A path without extent, at the origin.
    BezierPath() : BezierPath(std::vector<Vec3>(2)) {}
    /// Throws for fewer than two anchors, or one that is not finite.
    explicit BezierPath(std::vector<Vec3> points, PathSpace space = PathSpace::Xyz, bool closed = false);

    /// An open path through `points` with this one's space, control mode and automatic control length.
    BezierPath Through(std::vector<Vec3> points) const;

    bool IsClosed() const { return closed; }
    PathSpace Space() const { return space; }

    void SetControlPointMode(ControlMode value);
    /// How far automatic controls reach, as a fraction of the distance between their anchors.
    void SetAutoControlLength(float value);

    /// Throws for a closed path.
    void AddSegmentToEnd(Vec3 anchor);

    std::size_t SegmentCount() const { return closed ? anchors.size() : anchors.size() - 1; }
    CubicCurve Segment(std::size_t index) const;
    /// Closely spaced points along the whole path.
    std::vector<Vec3> Trace() const;

private:
    Vec3 InSpace(Vec3 point) const;
    Vec3 LeavingHandle(Vec3 anchor) const;

    std::vector<Vec3> anchors;
    /// Segments that appending has settled, from the first on. The others follow from the anchors.
    std::vector<CubicCurve> settled;
    PathSpace space;
    bool closed;
    ControlMode mode = ControlMode::Automatic;
    float autoControlLength = 0.3f;
};
