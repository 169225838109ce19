#pragma once

#include <string>
#include <vector>

#include "engine/ui/text/letters.h"

/// A text and the box to set it in. The fields mean what those of a label do.
struct TextLayout {
    std::string text;
    bool readsTags = false;
    float fontSize = 1;
    Vec2 box;
    Vec2 alignment{0.5f};
    bool wrap = false;
    bool shrinkToFit = false;

    bool operator==(const TextLayout&) const = default;
};

struct PlacedLetter {
    char32_t code = 0;
    float fontSize = 0;
    Vec2 pen;  ///< On the baseline, from the box's lower-left corner.
    std::optional<Color> color;
};

/// Breaks the text into lines and gives every visible letter its place.
std::vector<PlacedLetter> Typeset(const TextLayout& layout);
