/*
 * Holds the vertex arrays and triangle lists of a mesh and stamps every edit with a new revision.
 * Vertices go in first, because triangle indices are checked against them, and normals can be
 * recalculated only once both are there.
 */
#include "engine/geometry/mesh.h"

#include "engine/core/error.h"

namespace {

/// Calls `visit` with the three vertex indices of every triangle.
template <class Visitor>
void ForEachTriangle(const std::vector<std::vector<int>>& submeshes, Visitor visit) {
    for (const std::vector<int>& indices : submeshes) {
        // One or two indices left over at the end are skipped: seven make two triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            visit(indices[i], indices[i + 1], indices[i + 2]);
    }
}

}  // namespace

void Mesh::SetVertices(std::vector<Vec3> values) {
    Bounds newBounds;
    for (const Vec3& vertex : values) {
        // Checked before any member changes, so a throw leaves the mesh as it was.
        Require(IsFinite(vertex), "the vertices of the mesh \"{}\" must be finite", name);
        newBounds.Include(vertex);
    }
    if (values.size() < vertices.size()) submeshes.clear();  // They may name vertices that are gone.
    vertices = std::move(values);
    bounds = newBounds;
    Touch();
}

void Mesh::SetNormals(std::vector<Vec3> values) {
    normals = std::move(values);
    Touch();
}

void Mesh::SetUvs(std::vector<Vec2> values) {
    uvs = std::move(values);
    Touch();
}

void Mesh::SetColors(std::vector<Color> values) {
    colors = std::move(values);
    Touch();
}

std::span<const int> Mesh::Triangles(std::size_t submesh) const {
    return submesh < submeshes.size() ? submeshes[submesh] : std::span<const int>();
}

void Mesh::SetTriangles(std::vector<int> indices, std::size_t submesh) {
    for (const int index : indices) {
        Require(index >= 0 && index < std::ssize(vertices), "the mesh \"{}\" has no vertex {}", name, index);
    }
    if (submesh >= submeshes.size()) submeshes.resize(submesh + 1);
    submeshes[submesh] = std::move(indices);
    Touch();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    ForEachTriangle(submeshes, [&](int a, int b, int c) {
        // The length of this product is twice the triangle's area, so large triangles pull a
        // shared normal further than small ones.
        const Vec3 normal = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (const int corner : {a, b, c}) normals[corner] += normal;
    });
    for (Vec3& normal : normals) normal = Normalized(normal);
    Touch();
}

void Mesh::Clear() {
    *this = Mesh(name);
    // The assignment put the revision back to 0, so the new stamp has to follow it.
    Touch();
}

void Mesh::Touch() {
    // One counter serves all meshes, so two different meshes are not given the same number by
    // their edits.
    static std::uint64_t lastRevision = 0;
    revision = ++lastRevision;
}
