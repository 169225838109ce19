#include "engine/render/gl/render_target.h"

#include <array>

#include "engine/core/error.h"

namespace {

constexpr GLsizei kSamples = 4;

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

SmoothTarget::SmoothTarget(IVec2 size, GLenum colorFormat) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [size](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, colorFormat, GL_COLOR_ATTACHMENT0);
    // Half the memory of 24 bits, and enough for a camera whose near plane is not needlessly close.
    attach(depth, GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
    RequireComplete(size);
}

void SmoothTarget::ResolveInto(GLuint destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // A phone need not write the samples back to its memory.
    constexpr std::array<GLenum, 2> kAttachments{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, kAttachments.size(), kAttachments.data());
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}
