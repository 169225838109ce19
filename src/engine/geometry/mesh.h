#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/color.h"

/// Triangles over shared vertices. Clockwise triangles face the viewer. Every array but the vertices is
/// either empty or has one entry a vertex.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}

    std::string name;

    const std::vector<Vec3>& Vertices() const { return vertices; }
    const std::vector<Vec3>& Normals() const { return normals; }
    const std::vector<Vec2>& Uvs() const { return uvs; }
    /// Multiplied with the material's colour; white where there are none.
    const std::vector<Color>& Colors() const { return colors; }

    /// Also recalculates the bounds. Fewer vertices than before drop the triangles.
    void SetVertices(std::vector<Vec3> values);
    void SetNormals(std::vector<Vec3> values);
    void SetUvs(std::vector<Vec2> values);
    void SetColors(std::vector<Color> values);

    /// Each submesh is drawn with the renderer's material of the same index.
    std::size_t SubmeshCount() const { return submeshes.size(); }
    /// Three vertex indices a triangle; none for a submesh that does not exist.
    std::span<const int> Triangles(std::size_t submesh = 0) const;
    /// Adds submeshes as needed. Throws for an index that names no vertex.
    void SetTriangles(std::vector<int> indices, std::size_t submesh = 0);

    /// Each vertex gets the mean normal of the triangles that use it.
    void RecalculateNormals();
    void Clear();

    const Bounds& LocalBounds() const { return bounds; }
    /// Changes with every edit. Two meshes have the same revision only if they have the same contents.
    std::uint64_t Revision() const { return revision; }

private:
    void Touch();

    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<std::vector<int>> submeshes;
    Bounds bounds;
    std::uint64_t revision = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;
