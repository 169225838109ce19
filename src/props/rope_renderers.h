#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "drawing/extruded_mesh_builder.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "props/catmull_rom_spline.h"
#include "props/rope.h"

namespace Ropes {

/// Shows a rope, late in each frame, as a smooth curve through its segments.
class RopeRenderer : public Component {
public:
    Ref<Rope> rope;        ///< Of at least three segments.
    int splineFactor = 4;  ///< Points of the curve from one segment to the next.

protected:
    /// Nothing is shown until this has succeeded.
    void PrepareCurve();
    int PointCount() const { return splineFactor * (rope->FragmentCount() - 1) + 1; }
    /// The points are in the world.
    virtual void Show(std::vector<Vec3> points) = 0;

    void OnLateFrame() override;

private:
    std::vector<float> _xPositions, _yPositions, _zPositions;
    std::vector<float> _samples;  ///< Of the three curves, one after the other.
    Mat4 _shownFrom;              ///< The object's pose.
    bool _shown = false;
    std::optional<CatmullRomSpline> _splineX, _splineY, _splineZ;
};

/// Uses the line renderer on its object.
class RopeLineRenderer final : public RopeRenderer {
protected:
    void OnCreate() override;
    void Show(std::vector<Vec3> points) override { line->positions = std::move(points); }

private:
    Ref<LineRenderer> line;
};

/// Sweeps a profile along the curve, into the mesh filter on its object.
class RopeMeshRenderer final : public RopeRenderer {
public:
    MeshPtr meshSourceToExtrude;

protected:
    void OnCreate() override;
    void Show(std::vector<Vec3> points) override;

private:
    static std::vector<Mat4> SectionsAlong(std::span<const Vec3> points, const Mat4& toLocal);

    /// Shared with the sweep that waits for the mesh to be read, which may outlast the renderer.
    std::shared_ptr<MeshOperations::ExtrudedMeshBuilder> _extrudedMeshBuilder;
    Ref<MeshFilter> filter;
};

}  // namespace Ropes
