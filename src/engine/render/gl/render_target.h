#pragma once

#include "engine/core/math.h"
#include "engine/render/gl/gl_object.h"

/// A picture to draw into that can then be read as a texture.
class TextureTarget {
public:
    explicit TextureTarget(IVec2 size);

    GLuint Framebuffer() const { return framebuffer; }
    GLuint TextureName() const { return texture; }

private:
    GlObject texture{GlObject::Kind::Texture};
    GlObject framebuffer{GlObject::Kind::Framebuffer};
};

/// A picture with depth, for the world, that is then read as a texture. It has one sample a pixel: four
/// would take four times the memory, which is more than the rest of the game's pictures together.
class WorldTarget {
public:
    explicit WorldTarget(IVec2 size);

    IVec2 Size() const { return size; }
    GLuint Framebuffer() const { return picture.Framebuffer(); }
    GLuint TextureName() const { return picture.TextureName(); }
    /// Tells the driver that the depth is not needed once the world is drawn, so that a phone need not
    /// write it back to its memory.
    void DropDepth() const;

private:
    IVec2 size;
    TextureTarget picture;
    GlObject depth{GlObject::Kind::Renderbuffer};
};
