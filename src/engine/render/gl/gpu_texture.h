#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

/// The driver's copy of a picture.
class GpuTexture {
public:
    void Upload(const Texture& texture);
    /// Fills `texture`, which the driver holds, with the picture in `framebuffer`, opaque, without a round
    /// trip through memory.
    void CopyPicture(const Texture& texture, GLuint framebuffer);

    GLuint Name() const { return object; }

private:
    static void SetSampling(const Texture& texture);

    GlObject object{GlObject::Kind::Texture};
};
