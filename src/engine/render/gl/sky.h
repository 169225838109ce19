#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/device.h"

/// The gradient above the horizon. What lies below it is left as the picture was cleared.
class Sky {
public:
    /// Fills only what nothing opaque has covered, so draw it after those.
    void Draw(Device& device, const Camera& camera, const Lighting& lighting);

private:
    void Rebuild(const Lighting& lighting);

    MeshPtr dome = std::make_shared<Mesh>();
    MaterialPtr material = Material::Unlit();
    std::tuple<Color, Color, float> builtFor;
};
