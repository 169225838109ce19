/*
 * Stores a picture as rows of bytes and converts them to and from colours between 0 and 1. Public
 * reads and edits of the bytes pass through RequireBytes, which throws for a picture held by the
 * driver. Edits also pass through EditBytes, whose revision count tells a reader that its copy is
 * out of date.
 */
#include "engine/render/texture.h"

#include <stb_image_write.h>

#include "engine/core/error.h"

namespace {

// Clamps before it rounds, so 1.2 gives 255 instead of wrapping round; 0.5 gives 127.5 and so 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

}  // namespace

Texture::Texture(IVec2 size, Color fill, Format format) : size(size), format(format) {
    Require(size.x > 0 && size.y > 0, "a texture cannot be {} x {} pixels", size.x, size.y);
    const std::size_t stride = BytesPerPixel();
    bytes.resize(stride * size.x * size.y);
    SetPixel(0, 0, fill);
    // Each byte repeats the one a pixel earlier, so the first pixel spreads over the whole
    // picture.
    for (std::size_t i = stride; i < bytes.size(); ++i) bytes[i] = bytes[i - stride];
}

std::shared_ptr<Texture> Texture::HeldByDriver(IVec2 size) {
    // Starts as one pixel because the constructor refuses an empty size and allocates for the size
    // it is given.
    auto picture = std::make_shared<Texture>(IVec2(1));
    picture->size = size;
    picture->bytes = std::vector<std::uint8_t>();
    picture->heldByDriver = true;
    return picture;
}

Color Texture::Pixel(int x, int y) const {
    RequireBytes();
    const std::size_t at = Offset(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1));
    const auto channel = [&](int index) { return static_cast<float>(bytes[at + index]) / 255; };
    if (format == Format::Alpha) return kWhite.WithAlpha(channel(0));
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Texture::SetPixel(int x, int y, Color color) {
    Require(x >= 0 && y >= 0 && x < size.x && y < size.y, "the texture has no pixel ({}, {})", x, y);
    const std::span pixel = EditBytes().subspan(Offset(x, y), BytesPerPixel());
    // The last byte is the opacity in both formats: index 3 of four, or the only one.
    pixel.back() = ToByte(color.a);
    if (format == Format::Alpha) return;
    pixel[0] = ToByte(color.r);
    pixel[1] = ToByte(color.g);
    pixel[2] = ToByte(color.b);
}

std::span<const std::uint8_t> Texture::Bytes() const {
    RequireBytes();
    return bytes;
}

std::span<std::uint8_t> Texture::EditBytes() {
    RequireBytes();
    ++revision;
    return bytes;
}

void Texture::SavePng(const std::filesystem::path& path) const {
    RequireBytes();
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // PNG rows run from the top down. This setting is global to the library.
    stbi_flip_vertically_on_write(1);
    const int written =
        stbi_write_png(path.c_str(), size.x, size.y, BytesPerPixel(), bytes.data(), size.x * BytesPerPixel());
    Require(written, "cannot write {}", path.string());
}

void Texture::RequireBytes() const {
    Require(!heldByDriver, "only the graphics driver holds the pixels of this picture");
}

std::size_t Texture::Offset(int x, int y) const {
    // Widened before multiplying, so large pictures do not overflow an int. In an Rgba picture 4
    // wide, (1, 2) is at (2 * 4 + 1) * 4 = 36.
    return (static_cast<std::size_t>(y) * size.x + x) * BytesPerPixel();
}
