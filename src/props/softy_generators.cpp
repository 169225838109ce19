/*
 * Fills the object with fragments, at the vertices of a mesh or over the pixels of a texture. Each
 * `Generate` checks its source first and clears the old children next, so a missing source throws
 * before anything is destroyed.
 */
#include "props/softy_generators.h"

#include "framework/transform_extensions.h"

namespace Brendix::Softy {

void SoftyGenerator::Clear() const {
    TransformExtensions::ClearChildren(Object(), true);
}

SoftyFragment& SoftyGenerator::InstantiateFragment(Vec3 position) const {
    Require(fragmentTemplate, "\"{}\" has no fragment template", Object().Name());
    return fragmentTemplate.Instantiate({.parent = Object(), .position = position});
}

void SoftyGeneratorFromMesh::Generate() const {
    Require(mesh, "\"{}\" has no mesh to lay fragments on", Object().Name());
    Clear();

    std::vector<Vec3> placed;
    for (const Vec3 vertex : mesh->Vertices()) {
        const Vec3 offset = vertex * scale;
        // Meshes often repeat a vertex where faces meet with different normals, and two fragments
        // in one spot would overlap. Only exactly equal offsets count as repeats.
        if (std::ranges::find(placed, offset) != placed.end()) continue;
        placed.push_back(offset);
        InstantiateFragment(Object().Position() + offset);
    }
}

void SoftyGeneratorFromTexture::Generate() const {
    constexpr float kLeastAlpha = 0.001f;
    Require(texture || xRow <= 0, "\"{}\" has no texture to lay fragments on", Object().Name());
    if (xRow > 0) RequireTemplateRenderer();
    Clear();
    // Without columns, clearing is all there is to do.
    if (xRow <= 0) return;

    const Vec2 pixels = texture->Size();
    // The row count is cut to a whole number: 25 columns over 100 by 50 pixels give 12 rows.
    const Vec2 grid = IVec2(xRow, static_cast<int>(pixels.y / pixels.x * xRow));
    for (Vec2 cell; cell.x < grid.x; ++cell.x) {
        for (cell.y = 0; cell.y < grid.y; ++cell.y) {
            const IVec2 pixel = cell / grid * pixels;
            const Color color = texture->Pixel(pixel.x, pixel.y);
            // Half the grid is taken off to centre it: with 25 columns 0.2 apart, x runs from -2.5
            // to 2.3.
            if (color.a >= kLeastAlpha)
                LayFragment((cell - grid / 2.0f) * Vec2(xRowSpacing, yRowSpacing), color);
        }
    }
}

void SoftyGeneratorFromTexture::RequireTemplateRenderer() const {
    Require(fragmentTemplate, "\"{}\" has no fragment template", Object().Name());
    // A copy that goes before the build ends, so that none of its components is ever created.
    const BuildScope scope;
    SoftyFragment& sample = fragmentTemplate.Instantiate();
    const bool tinted = static_cast<bool>(sample.renderer);
    sample.Object().DestroyImmediately();
    Require(tinted, "the fragments of \"{}\" have no renderer", Object().Name());
}

void SoftyGeneratorFromTexture::LayFragment(Vec2 offset, Color color) const {
    InstantiateFragment(Object().Position() + Vec3(offset, 0)).SetColor(color);
}

}  // namespace Brendix::Softy
