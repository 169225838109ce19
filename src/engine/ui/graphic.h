#pragma once

#include "engine/core/color.h"
#include "engine/ui/ui_rect.h"

class Brush;

/// Something drawn in the rectangle of its object. An object has at most one.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Whether the pointer stops here, however transparent the colour. Labels and lines let it through.
    bool blocksRays = true;

    UiRect& Rectangle() const { return Object().GetOrAdd<UiRect>(); }

    /// Draws in `area`, which is the rectangle in the object's own space.
    virtual void Draw(Brush& brush, const Rect& area) = 0;
};
