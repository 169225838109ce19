#pragma once

#include "engine/ui/graphic.h"

/// A sector of the ring that fits in the rectangle. Angles run counter-clockwise from straight up, as a
/// needle's turn about z does, and may be given in either order.
class Wedge final : public Graphic {
public:
    Wedge() { blocksRays = false; }

    float startAngle = 30;
    float endAngle = -30;
    float innerRadius = 0;  ///< As a fraction of the outer one.

    void Draw(Brush& brush, const Rect& area) override;
};
