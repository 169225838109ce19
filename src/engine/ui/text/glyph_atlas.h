#pragma once

#include <compare>
#include <map>
#include <optional>

#include "engine/core/bounds.h"
#include "engine/render/texture.h"
#include "engine/ui/text/glyph_image.h"

/// Keeps rendered characters side by side in one texture.
class GlyphAtlas {
public:
    struct Key {
        char32_t code = 0;
        int pixelsPerEm = 0;
        int spread = 0;  ///< Quarters of a pixel by which the ink is thickened, for an outline.

        bool operator==(const Key&) const = default;
        std::strong_ordering operator<=>(const Key&) const = default;
    };

    struct Glyph {
        Rect pixels;  ///< From the pen on the baseline.
        Rect uv;
    };

    /// Text that is seen from afar needs `mipmapped`.
    GlyphAtlas(int side, bool mipmapped);

    /// None if the page has no room for it.
    std::optional<Glyph> Find(const Key& key);
    const TexturePtr& Page() const { return page; }
    /// Starts an empty page. The old one lasts for as long as any text still shows it.
    void TurnPage();

private:
    std::optional<IVec2> Reserve(IVec2 size);
    void Copy(const GlyphImage& image, IVec2 corner);

    int side;
    bool mipmapped;
    TexturePtr page;
    std::map<Key, Glyph> glyphs;
    IVec2 cursor;
    int rowHeight = 0;
};
