/*
 * Renders a glyph on its first request and packs it into rows on a single page, from left to
 * right. Find returns nothing when the page has no room for it. TurnPage starts an empty page and
 * forgets the known glyphs, whose coordinates belong to the old texture.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/core/service.h"
#include "engine/ui/text/fonts.h"

GlyphAtlas::GlyphAtlas(int side, bool mipmapped) : side(side), mipmapped(mipmapped) {
    TurnPage();
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::Find(const Key& key) {
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

    const GlyphImage image =
        Service<Fonts>().Render(key.code, key.pixelsPerEm).Thickened(static_cast<float>(key.spread) / 4);
    // The empty margin lets a scaled edge fade out, and keeps the neighbours from bleeding in.
    const int margin = mipmapped ? 4 : 1;
    const IVec2 size = image.size + 2 * margin;
    const std::optional<IVec2> corner = Reserve(size);
    if (!corner) return std::nullopt;

    Copy(image, *corner + margin);
    const Vec2 pageSize(page->Size());
    // The quad includes the margin, so its offset moves back by as much and the ink stays in
    // place.
    return glyphs[key] = {{image.offset - margin, size}, {Vec2(*corner) / pageSize, Vec2(size) / pageSize}};
}

void GlyphAtlas::TurnPage() {
    page = std::make_shared<Texture>(IVec2(side), kTransparent, Texture::Format::Alpha);
    page->mipmapped = mipmapped;
    glyphs.clear();
    cursor = {};
    rowHeight = 0;
}

std::optional<IVec2> GlyphAtlas::Reserve(IVec2 size) {
    // With side 1024, the cursor at (1000, 0) and a row 40 high, a 30 x 50 glyph goes to (0, 40)
    // and leaves the cursor at (30, 40).
    if (cursor.x + size.x > side) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (size.x > side || cursor.y + size.y > side) return std::nullopt;
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, cursor + IVec2(size.x, 0));
}

void GlyphAtlas::Copy(const GlyphImage& image, IVec2 corner) {
    const std::span<std::uint8_t> bytes = page->EditBytes();
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) bytes[(corner.y + y) * side + corner.x + x] = image.At({x, y});
    }
}
