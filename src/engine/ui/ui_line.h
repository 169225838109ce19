#pragma once

#include <vector>

#include "engine/ui/graphic.h"

/// A thick line with round ends and joins. A single point shows as a dot.
class UiLine final : public Graphic {
public:
    UiLine() { blocksRays = false; }

    std::vector<Vec2> points;  ///< In canvas units from the rectangle's lower-left corner.
    float thickness = 20;

    void Draw(Brush& brush, const Rect& area) override;
};
