#pragma once

#include <span>

#include "engine/render/gl/device.h"
#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/render_target.h"

/// The casters near the camera as the sun sees them: how much of each texel they cover, and how high the
/// highest is. Unlike a depth map it can be blurred beforehand, which makes soft shadows cheap.
class ShadowMap {
public:
    ShadowMap();

    /// The `shadowMatrix` for the ground ahead of `camera`.
    static Mat4 MatrixFor(const Camera& camera, const Lighting& lighting);
    /// The space whose casters fall on the map.
    static Frustum Space(const View& view);

    void Prepare(Device& device) const;
    /// Changes the device's target and view.
    void Draw(Device& device, const View& view, std::span<const DrawItem> casters);
    /// Whether a shadow drawn last may fall on something within `bounds`.
    bool MayDarken(const Bounds& bounds) const;

    GLuint TextureName() const { return soft.TextureName(); }

private:
    void Blur(Device& device) const;

    Mat4 worldToMap;
    std::vector<Bounds> shadows;  ///< Around each caster, on the map.
    TextureTarget sharp;
    TextureTarget soft;
    MaterialPtr casterMaterial = Material::Create(Shader("shadow_caster", "shadow_caster"), Blend::Additive);
    MaterialPtr blurMaterial = Material::Create(Shader("shadow_blur"));
    MeshPtr cover = CoverTriangle();
};
