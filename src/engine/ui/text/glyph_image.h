#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

/// How much of each pixel a character covers.
struct GlyphImage {
    IVec2 size;
    IVec2 offset;                        ///< Of the lower-left corner, from the pen on the baseline.
    std::vector<std::uint8_t> coverage;  ///< The rows from the bottom up.

    /// Nothing outside the image is covered.
    std::uint8_t At(IVec2 pixel) const;
    /// Without its empty margins.
    GlyphImage Trimmed() const;
    /// With its ink spread by `radius` pixels in every direction.
    GlyphImage Thickened(float radius) const;
};
