#include "engine/curves/vertex_path.h"

namespace {

/// Beyond this many, the gaps of a long path widen instead.
constexpr float kMostGaps = 4096;
/// Shorter steps are rounding noise and have no direction.
constexpr float kLeastStep = 1e-5f;

}  // namespace

VertexPath::VertexPath(const BezierPath& bezier, Ref<const SceneObject> owner)
    : owner(owner), up(bezier.Space() == PathSpace::Xy ? -kForward : kUp), closed(bezier.IsClosed()) {
    PlaceVertices(bezier.Trace(), kSpacing);
    OrientVertices(bezier.Space() != PathSpace::Xyz);
}

VertexPath::VertexPath(std::span<const Vec3> polyline, float spacing) {
    Require(!polyline.empty() && spacing > 0, "a vertex path needs a point and a positive spacing");
    PlaceVertices(polyline, spacing);
    OrientVertices(false);
}

float VertexPath::TimeOf(std::size_t index) const {
    return InverseLerp(0, static_cast<float>(GapCount()), static_cast<float>(index));
}

void VertexPath::PlaceVertices(std::span<const Vec3> polyline, float spacing) {
    length = PolylineLength(polyline);
    Require(std::isfinite(length), "the path is too long to measure");
    vertices.push_back({polyline.front(), {}});
    if (length < kLeastStep) return;

    const auto gaps = static_cast<std::size_t>(std::min(std::ceil(length / spacing), kMostGaps));
    const double gap = length / static_cast<double>(gaps);
    vertices.reserve(gaps + 1);
    double ahead = gap;  // From the start of the current step to the next vertex.
    for (std::size_t i = 1; i < polyline.size(); ++i) {
        const double step = Distance(polyline[i - 1], polyline[i]);
        for (; ahead < step && vertices.size() < gaps; ahead += gap) {
            vertices.push_back({Lerp(polyline[i - 1], polyline[i], static_cast<float>(ahead / step)), {}});
        }
        ahead -= step;
    }
    if (!closed) vertices.push_back({polyline.back(), {}});
}

void VertexPath::OrientVertices(bool planar) {
    Vec3 tangent = kRight;
    Vec3 upward = up;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (const Vec3 direction = DirectionAt(i); direction != Vec3(0)) tangent = direction;
        vertices[i].rotation = LookRotation(tangent, upward);
        // Out of a plane, each vertex stays as near to the one before as its tangent allows.
        if (!planar) upward = vertices[i].rotation * kUp;
    }
}

/// Taken from the neighbouring vertices rather than from the curve, which evens out a shaky hand. Zero at
/// the tip of a hairpin.
Vec3 VertexPath::DirectionAt(std::size_t index) const {
    const std::size_t last = vertices.size() - 1;
    const std::size_t before = index > 0 ? index - 1 : closed ? last : index;
    const std::size_t after = index < last ? index + 1 : closed ? 0 : index;
    const Vec3 across = vertices[after].position - vertices[before].position;
    return ::Length(across) < kLeastStep ? Vec3(0) : Normalized(across);
}

VertexPath::Vertex VertexPath::VertexAt(float time) const {
    const float place = (time > 0 ? std::min(time, 1.0f) : 0) * static_cast<float>(GapCount());
    const auto index = static_cast<std::size_t>(place);
    const Vertex& from = vertices[index % vertices.size()];
    const Vertex& to = vertices[(index + 1) % vertices.size()];
    const float blend = place - static_cast<float>(index);
    return {Lerp(from.position, to.position, blend), Lerp(from.rotation, to.rotation, blend)};
}
