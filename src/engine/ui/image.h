#pragma once

#include <memory>

#include "engine/ui/graphic.h"

class Material;
class Texture;

/// A plain or textured rectangle.
class Image : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;  ///< None for the canvas's own.
    float fillAmount = 1;                ///< The share of the width that is shown, from the left.

    void Draw(Brush& brush, const Rect& area) override;
};
