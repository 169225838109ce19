/*
 * Builds a tube with rounded ends around the clipped stretch of a spline. `Build` traces the
 * spline, lays a vertex path along it and feeds `TubeBuilder` from the start tip to the far tip.
 * The triangles are derived from vertex positions in that sequence alone, so tips and rings must
 * be added in exactly that order.
 */
#include "engine/curves/spline_mesh.h"

#include "engine/curves/vertex_path.h"
#include "engine/render/mesh_renderer.h"

namespace {

/// The rings that round off an end, by how far they lean from the tube's side towards its tip.
constexpr float kEndRingDegrees[] = {35, 65};

/// Strings rings of shared vertices together from one tip to the other.
class TubeBuilder {
public:
    TubeBuilder(float radius, int sides) : radius(radius) {
        for (int i = 0; i < sides; ++i) {
            circle.push_back(OnCircle(-360.0f * static_cast<float>(i) / static_cast<float>(sides)));
        }
    }

    void AddTip(Vec3 center, Vec3 outwards) { AddVertex(center, outwards); }

    void AddRing(Vec3 center, Quat rotation, float leanDegrees = 0) {
        const Vec2 lean = OnCircle(leanDegrees);
        // The cosine of the lean sets the ring's width and the sine its shift along the tube. At
        // 65 degrees that is about 0.42 and 0.91 of the radius, so the ends form half spheres.
        for (const Vec2 around : circle) AddVertex(center, rotation * Vec3(around * lean.x, lean.y));
    }

    void WriteTo(Mesh& mesh) {
        // Must come before the vertices are moved out, because `Triangles` works from their count.
        std::vector<int> triangles = Triangles();
        mesh.SetVertices(std::move(vertices));
        mesh.SetNormals(std::move(normals));
        mesh.SetTriangles(std::move(triangles));
    }

private:
    void AddVertex(Vec3 center, Vec3 normal) {
        vertices.push_back(center + normal * radius);
        normals.push_back(normal);
    }

    std::vector<int> Triangles() const {
        const auto sides = static_cast<int>(circle.size());
        const int farTip = static_cast<int>(vertices.size()) - 1;
        // Index of the last ring's first vertex. Six rings of 4 sides and two tips make 26
        // vertices: the far tip is 25 and the last ring starts at 21.
        const int lastRing = farTip - sides;
        std::vector<int> triangles;
        for (int a = 0; a < sides; ++a) {
            const int b = (a + 1) % sides;
            // One triangle of the fan at each tip, wound in opposite orders because the ends face
            // opposite ways.
            triangles.insert(triangles.end(), {0, 1 + a, 1 + b, farTip, lastRing + b, lastRing + a});
            // Joins each ring to the next with two triangles per side; the last ring has no next
            // and ends the loop.
            for (int ring = 1, next = 1 + sides; ring < lastRing; ring += sides, next += sides) {
                triangles.insert(triangles.end(),
                                 {ring + a, next + a, ring + b, next + a, next + b, ring + b});
            }
        }
        return triangles;
    }

    float radius;
    std::vector<Vec2> circle;  ///< Clockwise, looking along the tube.
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
};

}  // namespace

void SplineMesh::OnCreate() {
    if (!Object().Find<MeshRenderer>()) AddMesh(Object(), tube);
    Object().GetOrAdd<MeshFilter>().SetOwnMesh(tube);
}

void SplineMesh::Build() {
    Require(sides >= 3, "a tube needs at least 3 sides, but has {}", sides);
    // Cleared before the trace is looked at, so an empty clip range leaves no old tube behind.
    tube->Clear();
    const std::vector<Vec3> polyline = spline->Trace(ClipFrom(), ClipTo());
    if (polyline.empty()) return;

    const VertexPath path(polyline, ringSpacing);
    const std::size_t last = path.NumPoints() - 1;
    TubeBuilder builder(radius, sides);
    builder.AddTip(path.Point(0), -path.Tangent(0));
    // The start cap runs from its tip to the side, so the leans come in reverse, 65 then 35, and
    // negative to point backwards.
    for (auto lean = std::rbegin(kEndRingDegrees); lean != std::rend(kEndRingDegrees); ++lean) {
        builder.AddRing(path.Point(0), path.Rotation(0), -*lean);
    }
    // These upright rings include both end points, where they close off the caps.
    for (std::size_t i = 0; i <= last; ++i) builder.AddRing(path.Point(i), path.Rotation(i));
    for (const float lean : kEndRingDegrees) builder.AddRing(path.Point(last), path.Rotation(last), lean);
    builder.AddTip(path.Point(last), path.Tangent(last));
    builder.WriteTo(*tube);
}
