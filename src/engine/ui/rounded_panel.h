#pragma once

#include <optional>

#include "engine/ui/image.h"

/// A card, pill or disc. As a progress bar it keeps both its round ends. It shows no texture or material.
class RoundedPanel final : public Image {
public:
    float cornerRadius = 32;  ///< Limited to half the shorter side, so a large one makes a pill or a disc.
    std::optional<Color> bottomColor;  ///< Makes a gradient from `color` at the top.

    float outlineWidth = 0;  ///< Inwards from the edge.
    Color outlineColor = kWhite;

    Color shadowColor = kTransparent;
    Vec2 shadowOffset{0, -8};
    float shadowBlur = 16;  ///< The width of the shadow's soft edge; 0 gives a hard lip.

    void Draw(Brush& brush, const Rect& area) override;
};
