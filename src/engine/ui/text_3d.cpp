/*
 * Shows a text block as a mesh in the world. `ShapeSeenFrom` creates the block on first use, lets
 * it follow the public fields, and has `BuildMesh` run only if the block or a colour has changed.
 * Glyphs come from a mipmapped atlas of this file's own.
 */
#include "engine/ui/text_3d.h"

#include "engine/core/service.h"
#include "engine/ui/text/text_block.h"

namespace {

// Dividing this by the font size cancels the size out again, so untagged letters are rendered at
// 80 pixels whatever their size in the world.
constexpr float kPixelsPerEm = 80;

struct WorldAtlas : GlyphAtlas {
    WorldAtlas() : GlyphAtlas(512, true) {}
};

}  // namespace

Text3D::Text3D() {
    SetOwnMaterial(Material::Create(Shader::Unlit(), Blend::Transparent));
}

Bounds Text3D::WorldBounds() const {
    if (text.empty() || fontSize <= 0) return {};
    // An em for each byte is more than enough, and spares the fonts until the text comes into view.
    const Vec3 reach(Vec2(fontSize * static_cast<float>(text.size() + 1) / 2), 0);
    return Bounds{-reach, reach}.Transformed(Object().DrawMatrix());
}

Renderer::Shape Text3D::ShapeSeenFrom(Vec3 /*eye*/, Quat /*facing*/) {
    if (!block) block = std::make_shared<TextBlock>();
    // The box is left at zero size, and the default alignment of one half then centres the text on
    // the origin.
    const TextLayout layout{.text = text, .readsTags = true, .fontSize = fontSize};
    const bool changed =
        block->Update({layout, outlineWidth, kPixelsPerEm / fontSize}, Service<WorldAtlas>());
    // The block knows nothing of these two colours, so they are compared here; changing them does
    // not typeset the text again.
    if (changed || meshColors != std::array{color, outlineColor}) BuildMesh();
    return {mesh, Object().DrawMatrix()};
}

void Text3D::BuildMesh() {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<int> triangles;
    const auto add = [&](const TextBlock::Quad& quad, Color ink) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            triangles.push_back(static_cast<int>(vertices.size()) + corner);
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            vertices.emplace_back(quad.place.min + quad.place.size * corner, 0);
            uvs.push_back(quad.uv.min + quad.uv.size * corner);
            colors.push_back(ink);
        }
    };
    // Outlines go first so that the faces are drawn over them.
    for (const auto& quad : block->Outlines()) add(quad, outlineColor * kWhite.WithAlpha(color.a));
    for (const auto& quad : block->Faces()) add(quad, quad.ColorIn(color));

    mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUvs(std::move(uvs));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    meshColors = {color, outlineColor};
    // The quads' UVs hold only for the page they were built from, which `Update` may just have
    // turned.
    OwnMaterial()->mainTexture = block->Page();
}
