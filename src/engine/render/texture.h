#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"

/// A picture in memory, counted from its bottom row. Edits show the next time it is drawn.
class Texture {
public:
    enum class Format {
        Rgba,  ///< Four bytes a pixel.
        Alpha  ///< One byte a pixel: the opacity of white.
    };

    explicit Texture(IVec2 size, Color fill = kTransparent, Format format = Format::Rgba);
    /// A picture whose pixels only the graphics driver holds, such as a copy of the screen: it can be
    /// drawn, but reading or editing it throws.
    static std::shared_ptr<Texture> HeldByDriver(IVec2 size);

    bool repeats = false;    ///< Whether coordinates beyond 0..1 tile the picture or stretch its border.
    bool mipmapped = false;  ///< Smoother when drawn much smaller than it is, and dearer.

    IVec2 Size() const { return size; }
    bool IsHeldByDriver() const { return heldByDriver; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Format PixelFormat() const { return format; }

    /// A point outside the picture reads as the nearest one inside.
    Color Pixel(int x, int y) const;
    /// Throws for a point outside the picture.
    void SetPixel(int x, int y, Color color);

    /// The rows from the bottom up, without padding. Throws if only the driver holds them.
    std::span<const std::uint8_t> Bytes() const;
    /// Counts as one edit, so ask again for the next.
    std::span<std::uint8_t> EditBytes();
    /// Changes with every edit.
    std::uint64_t Revision() const { return revision; }

    /// Makes missing folders. Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

private:
    void RequireBytes() const;
    int BytesPerPixel() const { return format == Format::Rgba ? 4 : 1; }
    std::size_t Offset(int x, int y) const;

    IVec2 size;
    Format format;
    std::vector<std::uint8_t> bytes;
    std::uint64_t revision = 1;
    bool heldByDriver = false;
};

using TexturePtr = std::shared_ptr<Texture>;
