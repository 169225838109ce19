#include "props/rope_renderers.h"

namespace Ropes {

void RopeRenderer::PrepareCurve() {
    Require(rope->FragmentCount() >= 3, "a rope needs at least 3 segments to be drawn");
    Require(splineFactor >= 1, "the spline factor must be at least 1");
    for (auto* positions : {&_xPositions, &_yPositions, &_zPositions})
        positions->resize(rope->FragmentCount());
    _splineX.emplace(_xPositions);
    _splineY.emplace(_yPositions);
    _splineZ.emplace(_zPositions);
}

void RopeRenderer::OnLateFrame() {
    if (!_splineZ || !rope || rope->Fragments().empty()) return;

    // The mesh is laid out in the object's space.
    bool moved = !_shown || Object().LocalToWorld() != _shownFrom;
    _shownFrom = Object().LocalToWorld();
    for (std::size_t i = 0; i < _xPositions.size(); ++i) {
        const Vec3 position = rope->Fragments().at(i)->Object().DrawPosition();
        moved |= position != Vec3(_xPositions[i], _yPositions[i], _zPositions[i]);
        _xPositions[i] = position.x;
        _yPositions[i] = position.y;
        _zPositions[i] = position.z;
    }
    // A rope at rest keeps the curve that it has.
    if (!moved) return;
    _shown = true;

    _samples.resize(3 * PointCount());
    const std::span<float> samples(_samples);
    const std::size_t count = PointCount();
    _splineX->Sample(splineFactor, samples.first(count));
    _splineY->Sample(splineFactor, samples.subspan(count, count));
    _splineZ->Sample(splineFactor, samples.last(count));
    std::vector<Vec3> points(count);
    for (std::size_t k = 0; k < count; ++k)
        points[k] = {samples[k], samples[count + k], samples[2 * count + k]};
    Show(std::move(points));
}

void RopeLineRenderer::OnCreate() {
    if (!rope) return;
    line = Object().Get<LineRenderer>();
    PrepareCurve();
    line->useWorldSpace = true;
    line->positions.resize(PointCount());
}

void RopeMeshRenderer::OnCreate() {
    Require(meshSourceToExtrude, "there is no mesh to sweep along the rope");
    filter = Object().Get<MeshFilter>();
    _extrudedMeshBuilder =
        std::make_shared<MeshOperations::ExtrudedMeshBuilder>(*meshSourceToExtrude, filter->OwnMesh());
    PrepareCurve();
}

// The sections and the sweep are the dearest part of a frame with ropes, and only drawing needs them. The
// pose is taken now, as the object may move before the mesh is read.
void RopeMeshRenderer::Show(std::vector<Vec3> points) {
    filter->WriteWhenRead(
        [builder = _extrudedMeshBuilder, points = std::move(points), toLocal = Object().WorldToLocal()] {
            builder->UpdateExtrusions(SectionsAlong(points, toLocal));
        });
}

// Each section takes its up from the one before. With the world's up, a rope that hangs straight down would
// twist about itself at every tremor.
std::vector<Mat4> RopeMeshRenderer::SectionsAlong(std::span<const Vec3> points, const Mat4& toLocal) {
    std::vector<Mat4> sections;
    sections.reserve(points.size());
    Quat rotation;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const std::size_t to = std::max<std::size_t>(k, 1);
        rotation = LookRotation(points[to] - points[to - 1], rotation * kUp);
        sections.push_back(toLocal * ComposeMatrix(points[k], rotation));
    }
    return sections;
}

}  // namespace Ropes
