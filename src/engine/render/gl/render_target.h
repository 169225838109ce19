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

/// A multisampled picture with depth, for the world.
class SmoothTarget {
public:
    /// `colorFormat` must be that of the framebuffer it is resolved into.
    SmoothTarget(IVec2 size, GLenum colorFormat);

    IVec2 Size() const { return size; }
    GLuint Framebuffer() const { return framebuffer; }
    /// Averages the samples into `destination`, and leaves that bound.
    void ResolveInto(GLuint destination) const;

private:
    IVec2 size;
    GlObject color{GlObject::Kind::Renderbuffer};
    GlObject depth{GlObject::Kind::Renderbuffer};
    GlObject framebuffer{GlObject::Kind::Framebuffer};
};
