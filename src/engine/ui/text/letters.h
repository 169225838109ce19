#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

/// One character, and what the tags around it say.
struct Letter {
    char32_t code = 0;
    float size = 1;  ///< Relative to the label's font size.
    std::optional<Color> color;
};

/// Decodes UTF-8. A broken sequence reads as a question mark, and a tag that is not understood as text.
std::vector<Letter> ReadLetters(std::string_view text, bool readsTags);
