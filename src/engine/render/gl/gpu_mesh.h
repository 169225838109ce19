#pragma once

#include "engine/geometry/mesh.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/overlay_painter.h"

/// The driver's copy of some triangles.
class GpuMesh {
public:
    GpuMesh();

    /// One part for each submesh.
    void Upload(const Mesh& mesh);
    /// One part for each batch.
    void Upload(const OverlayPainter& painter);

    /// Returns the number of triangles drawn.
    int Draw(std::size_t part) const;

private:
    struct Vertex;
    /// A run of indices.
    struct Part {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void Fill(std::span<const Vertex> vertices, std::span<const int> indices, GLenum usage) const;

    GlObject layout{GlObject::Kind::VertexArray};
    GlObject vertexBuffer{GlObject::Kind::Buffer};
    GlObject indexBuffer{GlObject::Kind::Buffer};
    std::vector<Part> parts;
};
