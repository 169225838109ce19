/*
 * Packs triangles into one interleaved vertex buffer and one index buffer, and draws them a part
 * at a time. The constructor records the vertex format once in the vertex array. Both uploads
 * rebuild the list of parts and end in `Fill`, and `Draw` takes its range of indices from that
 * list, so an upload must come first.
 */
#include "engine/render/gl/gpu_mesh.h"

#include <bit>

struct GpuMesh::Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
};

namespace {

/// The driver takes a place in the bound buffer in the guise of a pointer.
const void* BufferOffset(std::size_t bytes) {
    return std::bit_cast<const void*>(bytes);
}

// Lets a mesh leave out its normals, uvs or colors, or have fewer of them than positions.
template <class T>
T EntryOr(const std::vector<T>& values, std::size_t index, T absent) {
    return index < values.size() ? values[index] : absent;
}

}  // namespace

GpuMesh::GpuMesh() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers this binding, so `Draw` need bind only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto describe = [](GLuint location, GLint floats, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
    };
    describe(0, 3, offsetof(Vertex, position));
    describe(1, 3, offsetof(Vertex, normal));
    describe(2, 2, offsetof(Vertex, uv));
    describe(3, 4, offsetof(Vertex, color));
}

void GpuMesh::Upload(const Mesh& mesh) {
    // Read before the parts are cleared: parts from an earlier upload show that the mesh changes,
    // and the driver is told to expect more of that.
    const GLenum usage = parts.empty() ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    std::vector<Vertex> vertices(mesh.Vertices().size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {mesh.Vertices()[i], EntryOr(mesh.Normals(), i, kUp), EntryOr(mesh.Uvs(), i, Vec2()),
                       EntryOr(mesh.Colors(), i, kWhite)};
    }

    std::vector<int> indices;
    parts.clear();
    for (std::size_t submesh = 0; submesh < mesh.SubmeshCount(); ++submesh) {
        const std::span triangles = mesh.Triangles(submesh);
        // Submeshes of 6 and 3 indices give the parts {0, 6} and {6, 3}.
        parts.push_back({indices.size(), triangles.size()});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    Fill(vertices, indices, usage);
}

void GpuMesh::Upload(const OverlayPainter& painter) {
    std::vector<Vertex> vertices;
    vertices.reserve(painter.Vertices().size());
    for (const auto& [position, uv, color] : painter.Vertices()) {
        vertices.push_back({Vec3(position, 0), -kForward, uv, color});
    }

    parts.clear();
    for (const auto& batch : painter.Batches()) parts.push_back({batch.firstIndex, batch.indexCount});
    Fill(vertices, painter.Indices(), GL_STREAM_DRAW);
}

int GpuMesh::Draw(std::size_t part) const {
    // `at` throws if there is no such part, so the plain access below stays in range.
    const auto count = static_cast<GLsizei>(parts.at(part).count);
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(parts[part].first * sizeof(int)));
    return count / 3;
}

void GpuMesh::Fill(std::span<const Vertex> vertices, std::span<const int> indices, GLenum usage) const {
    // The index data goes to the index buffer of the bound vertex array. Without this line it
    // could overwrite another mesh's.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 usage);
}
