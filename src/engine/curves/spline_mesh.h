#pragma once

#include "engine/curves/spline_user.h"
#include "engine/geometry/mesh.h"

/// A tube with rounded ends along the clip range of a spline. `AddMesh(object, nullptr, material)` colours
/// it.
///
/// The tube is made in the spline's local space, so it belongs on the spline's object or on a child at the
/// same pose. Scaling that object scales the tube, whenever it was built.
class SplineMesh : public SplineUser {
public:
    float radius = 0.12f;
    int sides = 8;
    float ringSpacing = 0.1f;  ///< Greatest distance between two rings of the tube.

    const Mesh& Tube() const { return *tube; }

protected:
    void OnCreate() override;
    void Build() override;

private:
    MeshPtr tube = std::make_shared<Mesh>();
};
