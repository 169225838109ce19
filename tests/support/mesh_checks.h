#pragma once

#include "engine/geometry/mesh.h"

/// The volume that the triangles of a mesh wrap, seen from `origin`; negative if they face inwards. Only for
/// a closed surface is it the same from every origin.
inline float EnclosedVolume(const Mesh& mesh, Vec3 origin = {}) {
    float volume = 0;
    for (std::size_t submesh = 0; submesh < mesh.SubmeshCount(); ++submesh) {
        const std::span<const int> indices = mesh.Triangles(submesh);
        const auto corner = [&](std::size_t i) { return mesh.Vertices().at(indices[i]) - origin; };
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
        }
    }
    return volume;
}
