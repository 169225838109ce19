#pragma once

#include "engine/render/gl/device.h"

/// Copies the world's picture to the screen, and smooths the steps along the edges of shapes that one
/// sample a pixel leaves. It costs the software renderer what four samples a pixel did, without their
/// memory.
class EdgeSmoother {
public:
    EdgeSmoother();

    void Prepare(Device& device) const;
    /// Into the device's target, which must have the size of `picture` and a depth buffer, whose depth it
    /// leaves changed. Changes the device's view.
    void Draw(Device& device, GLuint picture) const;

private:
    MaterialPtr flatCopy = Material::Create(Shader("flat_copy"));
    MaterialPtr material = Material::Create(Shader("edge_smoothing"));
    MeshPtr cover = CoverTriangle();
};
