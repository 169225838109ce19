/*
 * Stores a path as anchors and derives its smooth segments on demand. Appending in a mode other
 * than automatic fixes the segments so far in `settled`, and `Segment` prefers those to derived
 * ones. Points are checked and flattened on entry, so the stored anchors already lie in the path's
 * space.
 */
#include "engine/curves/bezier_path.h"

#include "engine/core/error.h"

BezierPath::BezierPath(std::vector<Vec3> points, PathSpace space, bool closed)
    : anchors(std::move(points)), space(space), closed(closed) {
    Require(anchors.size() >= 2, "a bezier path needs two points, but has {}", anchors.size());
    for (Vec3& anchor : anchors) anchor = InSpace(anchor);
}

BezierPath BezierPath::Through(std::vector<Vec3> points) const {
    BezierPath path(std::move(points), space);
    path.mode = mode;
    path.autoControlLength = autoControlLength;
    return path;
}

void BezierPath::SetControlPointMode(ControlMode value) {
    mode = value;
    // Without settled segments the whole path follows from its anchors again.
    if (mode == ControlMode::Automatic) settled.clear();
}

void BezierPath::SetAutoControlLength(float value) {
    Require(std::isfinite(value) && value >= 0, "{} is no length for a control", value);
    autoControlLength = value;
}

void BezierPath::AddSegmentToEnd(Vec3 anchor) {
    Require(!closed, "a closed path has no end to add to");
    anchor = InSpace(anchor);
    // The existing segments are settled before the anchor is added, since the last one would
    // otherwise bend towards it. This also gives `LeavingHandle` a last segment to read.
    if (mode != ControlMode::Automatic) {
        while (settled.size() < SegmentCount()) settled.push_back(Segment(settled.size()));
        const Vec3 control = anchors.back() + LeavingHandle(anchor);
        // The second control lies halfway between the first and the new anchor: leaving 0 for 10
        // with a control at 3 puts it at 6.5.
        settled.push_back({anchors.back(), control, (control + anchor) / 2.0f, anchor});
    }
    anchors.push_back(anchor);
}

CubicCurve BezierPath::Segment(std::size_t index) const {
    if (index < settled.size()) return settled[index];
    Require(index < SegmentCount(), "the path has no segment {}", index);
    return SmoothCurve(anchors, index, autoControlLength, closed);
}

std::vector<Vec3> BezierPath::Trace() const {
    // Each segment appends only what follows its start, so the first anchor is put in here and
    // joints are not doubled.
    std::vector<Vec3> polyline{anchors.front()};
    polyline.reserve(anchors.size());
    for (std::size_t i = 0; i < SegmentCount(); ++i) Segment(i).Trace(polyline);
    return polyline;
}

Vec3 BezierPath::InSpace(Vec3 point) const {
    Require(IsFinite(point), "a point of a bezier path is not finite");
    if (space == PathSpace::Xy) point.z = 0;
    if (space == PathSpace::Xz) point.y = 0;
    return point;
}

Vec3 BezierPath::LeavingHandle(Vec3 anchor) const {
    const CubicCurve& last = settled.back();
    // The offset from the last control to the path's end, which continued past the end leaves
    // without a corner.
    const Vec3 arriving = last.to - last.toControl;
    if (mode == ControlMode::Mirrored) return arriving;
    const Vec3 direction = Normalized(mode == ControlMode::Aligned ? arriving : anchor - last.to);
    // Aligned and free handles scale with the distance to the new anchor: 10 units at a control
    // length of 0.3 give 3.
    return direction * (Distance(last.to, anchor) * autoControlLength);
}
