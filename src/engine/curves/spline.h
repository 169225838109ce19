#pragma once

#include <cstdint>
#include <vector>

#include "engine/curves/cubic_curve.h"
#include "engine/scene/scene_object.h"

/// A smooth, open curve through points that move with its object. A percent runs from 0 to 1, and each pair
/// of neighbouring points takes an equal share of it.
class Spline : public Component {
public:
    Event<> OnRebuilt;

    const std::vector<Vec3>& LocalPoints() const { return points; }
    std::vector<Vec3> WorldPoints() const;
    /// Its users follow late in the frame, or at `RebuildImmediate`. Throws for a point that is not finite.
    void SetLocalPoints(std::vector<Vec3> values);
    /// Has every running user build itself now.
    void RebuildImmediate() { OnRebuilt.Raise(); }
    /// Changes whenever the points do.
    std::uint32_t Revision() const { return revision; }

    /// In the world. Throws for a spline without points.
    Vec3 EvaluatePosition(double percent) const;
    /// In world units.
    float CalculateLength() const;
    /// Closely spaced local points between two percents; none for an empty range.
    std::vector<Vec3> Trace(double from = 0, double to = 1) const;

private:
    /// A segment, and how far into it from 0 to 1.
    struct Place {
        std::size_t segment = 0;
        float t = 0;
    };

    Place Locate(double percent) const;
    CubicCurve Segment(std::size_t index) const;
    std::vector<Vec3> ToWorld(std::vector<Vec3> localPoints) const;

    std::vector<Vec3> points;
    std::uint32_t revision = 0;
};
