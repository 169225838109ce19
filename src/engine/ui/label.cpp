/*
 * Draws text from back to front: shadow, outlines, then faces. The TextBlock is made on the first
 * visible draw, and is updated with the text, style and canvas scale before its page and quads are
 * read.
 */
#include "engine/ui/label.h"

#include "engine/core/service.h"
#include "engine/ui/brush.h"
#include "engine/ui/text/text_block.h"

namespace {

struct CanvasAtlas : GlyphAtlas {
    CanvasAtlas() : GlyphAtlas(1024, false) {}
};

}  // namespace

void TextGraphic::Draw(Brush& brush, const Rect& area) {
    if (text.empty() || color.a <= 0) return;
    if (!block) block = std::make_shared<TextBlock>();
    const TextLayout layout{text, readsTags, fontSize, area.size, alignment, wrap, shrinkToFit};
    block->Update({layout, outlineWidth, brush.CanvasScale()}, Service<CanvasAtlas>());

    const OverlayFill fill{block->Page()};
    const auto stamp = [&](const TextBlock::Quad& quad, Vec2 origin, Color ink) {
        brush.Stamp({origin + quad.place.min, quad.place.size}, quad.uv, ink, fill);
    };
    // White with the text's alpha: shadow and outline fade along with the text but keep their own
    // colours.
    const Color fade = kWhite.WithAlpha(color.a);
    const Vec2 origin = brush.SnapToPixel(area.min);

    if (shadowColor.a > 0) {
        const Vec2 shadowOrigin = brush.SnapToPixel(origin + shadowOffset);
        // With an outline, the outlines alone cast the shadow, so translucent ink is not laid
        // twice.
        for (const auto& quad : outlineWidth > 0 ? block->Outlines() : block->Faces()) {
            stamp(quad, shadowOrigin, shadowColor * fade);
        }
    }
    for (const auto& quad : block->Outlines()) stamp(quad, origin, outlineColor * fade);
    for (const auto& quad : block->Faces()) stamp(quad, origin, quad.ColorIn(color));
}
