#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/geometry/mesh.h"

namespace MeshOperations {

/// One edge of a triangle mesh.
struct Edge {
    std::array<int, 2> vertexIndex{};  ///< In the order in which the triangle that made it runs through them.
    std::array<int, 2> faceIndex{};    ///< The triangles that use it; the same one twice on a boundary.
};

/// Sweeps a profile mesh along sections: a wall for each of its boundary edges, and a cap at each end.
class MeshExtrusion {
public:
    /// Every edge of a triangle list; one that two triangles run through in opposite directions comes once.
    static std::vector<Edge> BuildEdges(std::size_t vertexCount, std::span<const int> triangleArray);
    /// The edges that only one triangle uses.
    static std::vector<Edge> BuildManifoldEdges(const Mesh& mesh);

    /// Faces point outwards when the profile faces against the sweep. Throws, leaving `extrudedMesh` as it
    /// was, for no sections or a profile without texture coordinates.
    static void ExtrudeMesh(const Mesh& srcMesh, Mesh& extrudedMesh, std::span<const Mat4> extrusion,
                            std::span<const Edge> edges, bool invertFaces);
    static void ExtrudeMesh(const Mesh& srcMesh, Mesh& extrudedMesh, std::span<const Mat4> extrusion,
                            bool invertFaces);
};

}  // namespace MeshOperations
