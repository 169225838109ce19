/*
 * Refills one mesh in three parts, top, underside and sides, whenever the path changes. The holder
 * and its components are readied first, since the materials need its renderer; the collider gets
 * the mesh once it is filled. The index maps are written for one point and repeated along the
 * path, and they rely on the order in which CreateMesh appends its vertices.
 */
#include "drawing/path_mesh_renderer.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace {

// Each point of the path has eight vertices: left and right on top, then underneath, and all four again for
// the sides. The maps join them to those of the next point.
constexpr int kVerticesPerPoint = 8;
// From the first point: left, next left, right, then right, next left, next right.
constexpr int kTopMap[] = {0, 8, 1, 1, 8, 9};
// Wound the opposite way to the top, so that it faces down.
constexpr int kUndersideMap[] = {11, 10, 3, 3, 10, 2};
constexpr int kSideMap[] = {4, 6, 14, 12, 4, 14, 5, 15, 7, 13, 15, 5};

std::vector<int> RepeatAlong(const VertexPath& path, std::span<const int> map) {
    const int vertexCount = static_cast<int>(path.NumPoints()) * kVerticesPerPoint;
    // An open path's last point has no next one to join. On a loop of 3 points the last has first
    // = 16, and 16 + 8 wraps to 0, the first point's left vertex.
    const int end = path.IsClosedLoop() ? vertexCount : vertexCount - kVerticesPerPoint;
    std::vector<int> triangles;
    for (int first = 0; first < end; first += kVerticesPerPoint) {
        for (const int offset : map) triangles.push_back((first + offset) % vertexCount);
    }
    return triangles;
}

}  // namespace

void PathMeshRenderer::OnPathUpdated() {
    AssignMeshComponents();
    AssignMaterials();
    CreateMesh();
    if (enableCollision) holder->GetOrAdd<MeshCollider>().SetSharedMesh(mesh);
}

void PathMeshRenderer::AssignMeshComponents() {
    if (!holder) holder = SceneObject::Create("Path Mesh Holder");
    holder->SetPose({}, {});
    holder->SetLocalScale(Vec3(1));
    holder->GetOrAdd<MeshFilter>().SetSharedMesh(mesh);
    holder->GetOrAdd<MeshRenderer>();
}

void PathMeshRenderer::AssignMaterials() const {
    if (!pathMaterial || !undersideMaterial) return;
    holder->Get<MeshRenderer>().SetSharedMaterials({pathMaterial, undersideMaterial, undersideMaterial});
    pathMaterial->mainTextureScale = {1, textureTiling};
}

void PathMeshRenderer::CreateMesh() const {
    const VertexPath& path = Path();
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    for (std::size_t i = 0; i < path.NumPoints(); ++i) {
        // A path in a plane never banks, so flattening changes only one that runs through space.
        const Vec3 up = flattenSurface ? path.Up() : Cross(path.Tangent(i), path.Normal(i));
        const Vec3 right = flattenSurface ? Cross(up, path.Tangent(i)) : path.Normal(i);
        // The band is twice pathWidth across, 0.8 by default. The absolute value keeps left and
        // right from swapping.
        const Vec3 a = path.Point(i) - right * std::abs(pathWidth);
        const Vec3 b = path.Point(i) + right * std::abs(pathWidth);
        const Vec3 drop = up * thickness;
        vertices.insert(vertices.end(), {a, b, a - drop, b - drop, a, b, a - drop, b - drop});
        normals.insert(normals.end(), {up, up, -up, -up, -right, right, -right, right});
        // Only the two top vertices get real coordinates; the resize pads the other six so that
        // the counts match.
        uvs.insert(uvs.end(), {Vec2(0, path.TimeOf(i)), Vec2(1, path.TimeOf(i))});
        uvs.resize(vertices.size());
    }

    mesh->Clear();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUvs(std::move(uvs));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(RepeatAlong(path, kTopMap), 0);
    mesh->SetTriangles(RepeatAlong(path, kUndersideMap), 1);
    mesh->SetTriangles(RepeatAlong(path, kSideMap), 2);
}
