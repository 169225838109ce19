/*
 * Builds a flat strip of triangles along the points, anew for each eye position. Both the bounds
 * and the shape start from WorldPositions, so the mesh is in world space and is placed with an
 * identity matrix. Each ShapeSeenFrom refills the same `ribbon`, so an earlier result changes with
 * it.
 */
#include "engine/render/line_renderer.h"

LineRenderer::LineRenderer() {
    SetSharedMaterial(Material::Unlit());
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    if (positions.size() < 2) return bounds;
    for (const Vec3& point : WorldPositions()) {
        // The ribbon may turn any way around its line, so half the width is added along every
        // axis.
        bounds.Include(point - width / 2);
        bounds.Include(point + width / 2);
    }
    return bounds;
}

Renderer::Shape LineRenderer::ShapeSeenFrom(Vec3 eye, Quat /*facing*/) {
    const std::vector<Vec3> points = WorldPositions();
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<int> triangles;
    for (int i = 0; i <= last; ++i) {
        // The direction at a point runs from its previous to its next neighbour, which shares a
        // bend between both segments. At the ends the point itself stands in for the missing one.
        const Vec3 along = points[std::min(i + 1, last)] - points[std::max(i - 1, 0)];
        const Vec3 toEye = Normalized(eye - points[i]);
        const Vec3 left = Normalized(Cross(along, toEye)) * (width / 2);
        vertices.insert(vertices.end(), {points[i] - left, points[i] + left});
        normals.insert(normals.end(), 2, toEye);
        const int v = 2 * i;
        // Each point has two vertices, so three points give six vertices and the index runs 0 1 2,
        // 3 2 1 and 2 3 4, 5 4 3.
        if (i < last) triangles.insert(triangles.end(), {v, v + 1, v + 2, v + 3, v + 2, v + 1});
    }

    ribbon->Clear();
    ribbon->SetVertices(std::move(vertices));
    ribbon->SetNormals(std::move(normals));
    // `vertices` has been moved from by now, so the count comes from the mesh.
    ribbon->SetColors(std::vector(ribbon->Vertices().size(), color));
    ribbon->SetTriangles(std::move(triangles));
    return {ribbon, Mat4()};
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
    std::vector<Vec3> points = positions;
    if (useWorldSpace) return points;
    const Mat4 placement = Object().DrawMatrix();
    for (Vec3& point : points) point = TransformPoint(placement, point);
    return points;
}
