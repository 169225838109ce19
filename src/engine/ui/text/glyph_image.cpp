/*
 * Crops and thickens coverage images. Both operations go through `Cut`, which copies pixel by
 * pixel with `At`; since that yields zero outside the source, one routine serves to drop margins
 * and to add them. The offset moves along with the corner that is cut at, so the ink keeps its
 * place relative to the pen.
 */
#include "engine/ui/text/glyph_image.h"

namespace {

GlyphImage Cut(const GlyphImage& image, IVec2 corner, IVec2 size) {
    GlyphImage part{size, image.offset + corner};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) part.coverage.push_back(image.At(corner + IVec2(x, y)));
    }
    return part;
}

// Partly covered ink counts, and so does ink beside a pixel that is not full. Ink on the image's
// border qualifies too, because its outer neighbour reads as zero.
bool IsOnEdge(const GlyphImage& image, IVec2 pixel) {
    const auto at = [&](int x, int y) { return image.At(pixel + IVec2(x, y)); };
    return at(0, 0) > 0 && std::min({at(0, 0), at(1, 0), at(-1, 0), at(0, 1), at(0, -1)}) < 255;
}

/// Inks a disc with a smooth rim, which must lie inside the image as far as `reach`.
void InkDisc(GlyphImage& image, IVec2 center, float radius, int reach) {
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            std::uint8_t& pixel = image.coverage[(center.y + y) * image.size.x + center.x + x];
            pixel = std::max(pixel, static_cast<std::uint8_t>(255 * Clamp01(radius - Length(Vec2(x, y)))));
        }
    }
}

}  // namespace

std::uint8_t GlyphImage::At(IVec2 pixel) const {
    const bool inside = pixel.x >= 0 && pixel.y >= 0 && pixel.x < size.x && pixel.y < size.y;
    return inside ? coverage[pixel.y * size.x + pixel.x] : 0;
}

GlyphImage GlyphImage::Trimmed() const {
    // Without any ink, `low` stays above `high`, and the clamped difference gives an image of size
    // zero.
    IVec2 low = size;
    IVec2 high(0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (At({x, y}) == 0) continue;
            low = glm::min(low, IVec2(x, y));
            high = glm::max(high, IVec2(x + 1, y + 1));
        }
    }
    return Cut(*this, low, glm::max(high - low, IVec2(0)));
}

GlyphImage GlyphImage::Thickened(float radius) const {
    if (radius <= 0 || coverage.empty()) return *this;
    const int reach = static_cast<int>(std::ceil(radius));
    // `InkDisc` checks no bounds, so the margin must be as wide as its reach: a radius of 1.2
    // turns 10 by 12 pixels into 14 by 16.
    GlyphImage thick = Cut(*this, IVec2(-reach), size + 2 * reach);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (!IsOnEdge(*this, {x, y})) continue;
            // The more of a pixel is covered, the farther beyond its centre the true edge lies.
            InkDisc(thick, IVec2(x, y) + reach, radius + static_cast<float>(At({x, y})) / 255, reach);
        }
    }
    return thick;
}
