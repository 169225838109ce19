#pragma once

#include <vector>

#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/typesetting.h"

/// A text as rectangles of an atlas page, kept from frame to frame.
class TextBlock {
public:
    struct Settings {
        TextLayout layout;
        float outlineWidth = 0;
        float pixelsPerUnit = 0;  ///< The letters are rendered for this scale, and lie on its grid.

        bool operator==(const Settings&) const = default;
    };

    struct Quad {
        Rect place;  ///< From the box's lower-left corner.
        Rect uv;
        std::optional<Color> taggedColor;

        /// A colour tag replaces the text's colour, but fades with it.
        Color ColorIn(Color text) const {
            return taggedColor ? *taggedColor * kWhite.WithAlpha(text.a) : text;
        }
    };

    /// Sets the text again if the settings have changed, and returns whether they had.
    bool Update(const Settings& wanted, GlyphAtlas& atlas);

    const std::vector<Quad>& Faces() const { return faces; }
    /// To be drawn behind the faces; none without an outline.
    const std::vector<Quad>& Outlines() const { return outlines; }
    const TexturePtr& Page() const { return page; }

private:
    /// These two return false, and stop, when the atlas's page is full.
    bool Build(GlyphAtlas& atlas);
    bool AddQuad(std::vector<Quad>& quads, const PlacedLetter& letter, float spread, GlyphAtlas& atlas) const;

    Settings settings;
    std::vector<Quad> faces;
    std::vector<Quad> outlines;
    TexturePtr page;
};
