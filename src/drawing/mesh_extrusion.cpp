/*
 * Finds the boundary edges of a profile by pairing triangle sides, then builds walls between
 * neighbouring sections and a cap at the first and last one. BuildManifoldEdges filters what
 * BuildEdges pairs up, and ExtrudeMesh collects everything in a Sweep before it touches the target
 * mesh. Walls and caps share no vertices. A caller that sweeps one profile often can keep its
 * edges and pass them in.
 */
#include "drawing/mesh_extrusion.h"

#include "engine/core/error.h"

namespace MeshOperations {
namespace {

// BuildEdges enters the same triangle twice and overwrites the second entry when a neighbour turns
// up.
bool IsBoundary(const Edge& edge) {
    return edge.faceIndex[0] == edge.faceIndex[1];
}

/// Calls `visit(from, to, triangle)` for each side of each triangle, starting with the closing one.
template <class Visitor>
void ForEachSide(std::span<const int> indices, Visitor visit) {
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        int from = indices[first + 2];
        for (const int to : indices.subspan(first, 3)) {
            visit(from, to, static_cast<int>(first / 3));
            from = to;
        }
    }
}

/// The arrays of a swept mesh, filled walls first and caps second.
struct Sweep {
    const Mesh& profile;
    std::vector<Vec3> vertices{};
    std::vector<Vec2> uvs{};
    std::vector<int> triangles{};

    void AddVertex(const Mat4& section, std::size_t index, float v) {
        // The index is checked here; as ExtrudeMesh demands a texture coordinate for each vertex,
        // this covers the unchecked read below too.
        const Vec4 placed = section * Vec4(profile.Vertices().at(index), 1);
        vertices.push_back(Vec3(placed) / placed.w);
        uvs.emplace_back(profile.Uvs()[index].x, v);
    }

    void AddWalls(std::span<const Mat4> sections, std::span<const Edge> edges) {
        const auto lastSection = static_cast<float>(sections.size() - 1);
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const float v = InverseLerp(0, lastSection, static_cast<float>(i));
            for (const Edge& edge : edges) {
                for (const int index : edge.vertexIndex) AddVertex(sections[i], index, v);
            }
        }
        const auto perSection = static_cast<int>(2 * edges.size());
        // The vertices hold only walls at this point, which is what ends the loop, so caps must
        // come later. With 4 edges and 3 sections, next runs from 8 to 22 and makes 8 quads, the
        // first from 0, 8, 1 and 8, 9, 1. A single section makes none.
        for (int here = 0, next = perSection; next < std::ssize(vertices); here += 2, next += 2) {
            triangles.insert(triangles.end(), {here, next, here + 1, next, next + 1, here + 1});
        }
    }

    void AddCap(const Mat4& section, std::array<std::size_t, 3> cornerOrder) {
        const auto base = static_cast<int>(vertices.size());
        for (std::size_t i = 0; i < profile.Vertices().size(); ++i) AddVertex(section, i, profile.Uvs()[i].y);
        const std::span<const int> indices = profile.Triangles();
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            for (const std::size_t corner : cornerOrder) triangles.push_back(base + indices[first + corner]);
        }
    }

    void InvertFaces() {
        for (std::size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i], triangles[i + 1]);
    }
};

}  // namespace

// Neighbours wound alike run through a shared side in opposite directions, so the first pass
// stores rising sides and the second pairs falling ones with them. Triangles 0, 1, 2 and 0, 2, 3
// first give 0-1, 1-2, 0-2 and 2-3; then 2-0 joins 0-2, while 3-0 finds no partner and is added.
// Sides match by index, so separate vertices in the same place leave a boundary.
std::vector<Edge> MeshExtrusion::BuildEdges(std::size_t vertexCount, std::span<const int> triangleArray) {
    std::vector<Edge> edges;
    std::vector<std::vector<std::size_t>> risingFrom(vertexCount);
    ForEachSide(triangleArray, [&](int from, int to, int triangle) {
        if (from >= to) return;
        risingFrom.at(from).push_back(edges.size());
        edges.push_back({{from, to}, {triangle, triangle}});
    });
    ForEachSide(triangleArray, [&](int from, int to, int triangle) {
        if (from <= to) return;
        for (const std::size_t index : risingFrom.at(to)) {
            Edge& opposite = edges[index];
            // An edge that already has two triangles takes no third; that side becomes an edge of
            // its own.
            if (opposite.vertexIndex[1] == from && IsBoundary(opposite)) {
                opposite.faceIndex[1] = triangle;
                return;
            }
        }
        edges.push_back({{from, to}, {triangle, triangle}});
    });
    return edges;
}

std::vector<Edge> MeshExtrusion::BuildManifoldEdges(const Mesh& mesh) {
    std::vector<Edge> edges = BuildEdges(mesh.Vertices().size(), mesh.Triangles());
    std::erase_if(edges, [](const Edge& edge) { return !IsBoundary(edge); });
    return edges;
}

void MeshExtrusion::ExtrudeMesh(const Mesh& srcMesh, Mesh& extrudedMesh, std::span<const Mat4> extrusion,
                                std::span<const Edge> edges, bool invertFaces) {
    // Must come before the reserve below, where 0 minus 1 would wrap around.
    Require(!extrusion.empty(), "index out of range: a sweep needs at least one section");
    Require(srcMesh.Uvs().size() >= srcMesh.Vertices().size(),
            "index out of range: a profile needs a texture coordinate for each vertex");

    Sweep sweep{srcMesh};
    // Sized once: a stroke's rails are swept along hundreds of sections.
    const std::size_t vertexCount = 2 * edges.size() * extrusion.size() + 2 * srcMesh.Vertices().size();
    sweep.vertices.reserve(vertexCount);
    sweep.uvs.reserve(vertexCount);
    sweep.triangles.reserve(6 * edges.size() * (extrusion.size() - 1) + 2 * srcMesh.Triangles().size());
    sweep.AddWalls(extrusion, edges);
    // The order 1, 2, 0 keeps the profile's winding and 0, 2, 1 reverses it, so the caps face
    // opposite ways.
    sweep.AddCap(extrusion.front(), {1, 2, 0});
    sweep.AddCap(extrusion.back(), {0, 2, 1});
    if (invertFaces) sweep.InvertFaces();

    extrudedMesh.Clear();
    extrudedMesh.name = "extruded";
    extrudedMesh.SetVertices(std::move(sweep.vertices));
    extrudedMesh.SetUvs(std::move(sweep.uvs));
    extrudedMesh.SetTriangles(std::move(sweep.triangles));
    extrudedMesh.RecalculateNormals();
}

void MeshExtrusion::ExtrudeMesh(const Mesh& srcMesh, Mesh& extrudedMesh, std::span<const Mat4> extrusion,
                                bool invertFaces) {
    ExtrudeMesh(srcMesh, extrudedMesh, extrusion, BuildManifoldEdges(srcMesh), invertFaces);
}

}  // namespace MeshOperations
