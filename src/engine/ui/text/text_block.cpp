/*
 * Turns typeset letters into quads that show glyphs of the atlas, and does so again only when the
 * settings differ from the last ones. All quads of a block must lie on one page, so when the page
 * fills up, `Update` turns it and builds everything anew.
 */
#include "engine/ui/text/text_block.h"

namespace {

/// Larger letters are magnified, or a few of them would fill a page.
constexpr float kLargestEm = 256;

}  // namespace

bool TextBlock::Update(const Settings& wanted, GlyphAtlas& atlas) {
    if (wanted == settings) return false;
    settings = wanted;
    if (!Build(atlas)) {
        atlas.TurnPage();
        Build(atlas);
    }
    return true;
}

bool TextBlock::Build(GlyphAtlas& atlas) {
    faces.clear();
    outlines.clear();
    page = atlas.Page();
    for (const PlacedLetter& letter : Typeset(settings.layout)) {
        if (!AddQuad(faces, letter, 0, atlas)) return false;
        if (settings.outlineWidth > 0 && !AddQuad(outlines, letter, settings.outlineWidth, atlas))
            return false;
    }
    return true;
}

bool TextBlock::AddQuad(std::vector<Quad>& quads, const PlacedLetter& letter, float spread,
                        GlyphAtlas& atlas) const {
    const float scale = settings.pixelsPerUnit;
    const float em = std::max(std::round(letter.fontSize * scale), 1.0f);
    const float magnification = std::max(em / kLargestEm, 1.0f);
    // An em of 400 pixels is rendered at 256 and drawn 1.5625 times as large; the spread is
    // divided by the same factor, so the outline keeps its width.
    const auto glyph = atlas.Find({letter.code, static_cast<int>(std::min(em, kLargestEm)),
                                   static_cast<int>(std::lround(4 * spread * scale / magnification))});
    if (!glyph) return false;

    // Rounding the pen to whole pixels must come before the division by the scale.
    const Vec2 corner = glm::round(letter.pen * scale) + glyph->pixels.min * magnification;
    quads.push_back({{corner / scale, glyph->pixels.size * magnification / scale}, glyph->uv, letter.color});
    return true;
}
