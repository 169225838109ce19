#pragma once

#include <unordered_map>
#include <vector>

#include "engine/ui/text/glyph_image.h"

/// The game's three typefaces, used as one. Throws on construction if one of them cannot be opened.
class Fonts {
public:
    /// How far above the baseline the middle of a line looks to be, in ems.
    static constexpr float kMidline = 0.35f;

    Fonts();
    ~Fonts();

    /// How far the pen moves, in ems.
    float Advance(char32_t code);
    GlyphImage Render(char32_t code, int pixelsPerEm);

private:
    struct Face;

    Face& FaceFor(char32_t code);

    std::vector<Face> faces;  ///< In the order in which they are tried.
    std::unordered_map<char32_t, float> advances;
};
