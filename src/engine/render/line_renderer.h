#pragma once

#include "engine/render/renderer.h"

/// Draws a ribbon through points, turned to face the camera. It is unlit unless given a material.
class LineRenderer : public Renderer {
public:
    LineRenderer();

    std::vector<Vec3> positions;
    bool useWorldSpace = true;  ///< Otherwise the positions are local to the object.
    float width = 0.1f;         ///< In world units.
    Color color = kWhite;

    Bounds WorldBounds() const override;
    Shape ShapeSeenFrom(Vec3 eye, Quat facing) override;

private:
    std::vector<Vec3> WorldPositions() const;

    MeshPtr ribbon = std::make_shared<Mesh>();
};
