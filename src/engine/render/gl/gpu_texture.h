#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

/// The driver's copy of a picture.
class GpuTexture {
public:
    void Upload(const Texture& texture);

    GLuint Name() const { return object; }

private:
    GlObject object{GlObject::Kind::Texture};
};
