#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/renderer.h"

class TextBlock;

/// Unlit text in the world, centred on its object in the x-y plane and read from the -z side. It understands
/// the tags of a `RichLabel`.
class Text3D final : public Renderer {
public:
    Text3D();

    std::string text;
    float fontSize = 1;  ///< The height of an em, in the object's units.
    Color color = kWhite;
    float outlineWidth = 0;  ///< In the object's units.
    Color outlineColor = kBlack;

    Bounds WorldBounds() const override;
    Shape ShapeSeenFrom(Vec3 eye, Quat facing) override;

private:
    void BuildMesh();

    std::shared_ptr<TextBlock> block;
    MeshPtr mesh;
    std::array<Color, 2> meshColors;
};
