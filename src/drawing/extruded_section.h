/*
 * Keeps one matrix as its only state, composing it from position, rotation and scale or splitting
 * it into them on request.
 */
#pragma once

#include "engine/core/math.h"

namespace MeshOperations {

/// The placement of one section of a swept mesh.
class ExtrudedSection {
public:
    explicit ExtrudedSection(const Mat4& matrix) : matrix4X4(matrix) {}
    ExtrudedSection(Vec3 position, Quat rotation, Vec3 scale) { Update(position, rotation, scale); }

    void Update(const Mat4& matrix) { matrix4X4 = matrix; }
    void Update(Vec3 position, Quat rotation, Vec3 scale) {
        Update(ComposeMatrix(position, rotation, scale));
    }

    const Mat4& Matrix4X4() const { return matrix4X4; }
    // Worked out from the matrix at each call, as are the two below.
    Vec3 Position() const { return MatrixPosition(matrix4X4); }
    Quat Rotation() const { return MatrixRotation(matrix4X4); }
    Vec3 Scale() const { return MatrixScale(matrix4X4); }

    // Compares whole matrices; Extruder looks up a section's index by this.
    bool operator==(const ExtrudedSection&) const = default;

private:
    Mat4 matrix4X4;
};

}  // namespace MeshOperations
