/*
 * Makes framebuffers to draw into: a texture for the color and, for the world, a renderbuffer for
 * the depth. Each constructor leaves its framebuffer bound, and throws if the driver can't draw to
 * it.
 */
#include "engine/render/gl/render_target.h"

#include "engine/core/error.h"

namespace {

// Checks the framebuffer that is bound, so it must be called before another is.
void RequireComplete(IVec2 size) {
    Require(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE,
            "the graphics driver cannot draw a picture of {} x {} pixels", size.x, size.y);
}

}  // namespace

TextureTarget::TextureTarget(IVec2 size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    RequireComplete(size);
}

WorldTarget::WorldTarget(IVec2 size) : size(size), picture(size) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    // Half the memory of 24 bits, and enough for a camera whose near plane is not needlessly close.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
    // Building `picture` left its framebuffer bound, and the depth is attached to that one.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    RequireComplete(size);
}

// The color stays, but the depth is undefined from here until it is next cleared or written.
void WorldTarget::DropDepth() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    constexpr GLenum kDepth = GL_DEPTH_ATTACHMENT;
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &kDepth);
}
