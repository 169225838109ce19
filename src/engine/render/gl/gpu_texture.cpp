/*
 * Fills a driver's texture from a picture's bytes or straight from a framebuffer. Both ways bind
 * the texture, replace its storage, make the mipmaps if asked, and end in `SetSampling`, which
 * acts on the texture that is bound.
 */
#include "engine/render/gl/gpu_texture.h"

#include "engine/core/error.h"

void GpuTexture::Upload(const Texture& texture) {
    // A device that did not make the driver's copy has nothing to draw it from.
    Require(!texture.IsHeldByDriver(), "a copy of the screen can be drawn only by the device that made it");
    const bool isAlpha = texture.PixelFormat() == Texture::Format::Alpha;
    glBindTexture(GL_TEXTURE_2D, object);
    // Rows follow each other without padding. At GL's default alignment of 4, an alpha picture 5
    // pixels wide would be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                 isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.Bytes().data());
    if (texture.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(texture);
}

void GpuTexture::CopyPicture(const Texture& texture, GLuint framebuffer) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindTexture(GL_TEXTURE_2D, object);
    // With no alpha channel stored, every sample has an alpha of 1, whatever the framebuffer
    // holds.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, 0, 0, texture.Width(), texture.Height(), 0);
    if (texture.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(texture);
}

void GpuTexture::SetSampling(const Texture& texture) {
    const bool isAlpha = texture.PixelFormat() == Texture::Format::Alpha;
    const auto set = [](GLenum parameter, GLint value) { glTexParameteri(GL_TEXTURE_2D, parameter, value); };
    set(GL_TEXTURE_MIN_FILTER, texture.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        set(axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (!isAlpha) return;
    // The stored channel becomes the opacity of white: a byte of 128 is sampled as (1, 1, 1, 0.5),
    // about.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        set(channel, GL_ONE);
    }
    set(GL_TEXTURE_SWIZZLE_A, GL_RED);
}
