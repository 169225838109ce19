/*
 * Draws the casters as the sun sees them into `sharp`, blurs that into `soft`, and keeps a box
 * around each shadow. The view's `shadowMatrix`, which MatrixFor computes, must be set before
 * Space and Draw read it. Draw leaves `worldToMap` and `shadows` behind for MayDarken, whose
 * answers therefore hold for the last Draw.
 */
#include "engine/render/gl/shadow_map.h"

#include "engine/core/screen.h"

namespace {

constexpr int kTexels = 384;
constexpr float kBlurTexels = 1.2f;
constexpr float kBlurMargin = 3.0f / kTexels;
/// The heights that the map's 8 bits tell apart, in world units around its centre.
constexpr float kHeightRange = 32;
constexpr float kHeightStep = kHeightRange / 255;

float Snapped(float value, float step) {
    return std::round(value / step) * step;
}

}  // namespace

ShadowMap::ShadowMap() : sharp(IVec2(kTexels)), soft(IVec2(kTexels)) {
    casterMaterial->twoSided = true;
    blurMaterial->mainTexture =
        std::make_shared<Texture>(IVec2(1));  // Each draw puts the sharp map in its place.
    blurMaterial->SetFloat("_Reach", kBlurTexels / kTexels);
}

void ShadowMap::Prepare(Device& device) const {
    device.Prepare(*casterMaterial);
    device.Prepare(*blurMaterial);
}

Mat4 ShadowMap::MatrixFor(const Camera& camera, const Lighting& lighting) {
    const float width = std::max(lighting.shadowDistance, 1.0f);
    const Vec3 eye = camera.Eye();
    const Vec3 center = camera.ScreenToWorldPoint({Screen::Size() / 2.0f, width / 2});

    // The map moves by whole texels, so that the edges of shadows do not crawl as the camera moves.
    const auto row = [&](Vec3 axis, float range, float step) {
        // The matrix takes positions relative to the eye, so the eye's own share is added back
        // here. The result runs from 0 to 1 across the map: with a range of 32, a point 8 above
        // the snapped centre gets 8 / 32 + 0.5 = 0.75.
        return Vec4(axis, Dot(axis, eye) - Snapped(Dot(axis, center), step)) / range + Vec4(0, 0, 0, 0.5f);
    };
    const Quat sun = LookRotation(-lighting.toSun, kForward);
    // The third row measures world height, not depth along the sun's rays. The transpose is needed
    // because glm takes columns, while these are rows.
    return glm::transpose(Mat4(row(sun * kRight, width, width / kTexels),
                               row(sun * kUp, width, width / kTexels), row(kUp, kHeightRange, kHeightStep),
                               Vec4(0, 0, 0, 1)));
}

Frustum ShadowMap::Space(const View& view) {
    // Stretches the map's 0 to 1 into the -1 to 1 of clip space, so 0.25 becomes -0.5.
    return {ComposeMatrix(Vec3(-1), {}, Vec3(2)) * view.shadowMatrix, view.eye};
}

void ShadowMap::Draw(Device& device, const View& view, std::span<const DrawItem> casters) {
    // Cleared even when nothing is drawn, so that MayDarken then answers no.
    shadows.clear();
    if (casters.empty() || view.lighting.shadowStrength <= 0) return;

    worldToMap = view.shadowMatrix * ComposeMatrix(-view.eye);
    device.SetView(view);
    Device::Target(sharp.Framebuffer(), IVec2(kTexels));
    Device::ClearColor(kTransparent);
    // Where casters overlap, each channel keeps its largest value instead of a sum, so their order
    // does not matter.
    glBlendEquation(GL_MAX);
    for (const DrawItem& item : casters) {
        device.Draw(device.Uploaded(item.shape.mesh), item.submesh, *casterMaterial, {item.shape.placement});
        const Bounds shadow = item.shape.mesh->LocalBounds().Transformed(worldToMap * item.shape.placement);
        shadows.push_back({shadow.min - kBlurMargin, shadow.max + kBlurMargin});
    }
    glBlendEquation(GL_FUNC_ADD);
    Blur(device);
}

bool ShadowMap::MayDarken(const Bounds& bounds) const {
    const Bounds surface = bounds.Transformed(worldToMap);
    return std::ranges::any_of(shadows, [&](const Bounds& shadow) {
        // Height is compared on one side only: a caster darkens what lies below it from however
        // far up, so it is enough that the shadow's top is above the surface's bottom.
        return shadow.min.x < surface.max.x && shadow.min.y < surface.max.y &&
               glm::all(glm::greaterThan(shadow.max, surface.min));
    });
}

void ShadowMap::Blur(Device& device) const {
    Bounds used;
    for (const Bounds& shadow : shadows) {
        used.Include(glm::clamp(shadow.min, 0.0f, 1.0f) * float{kTexels});
        used.Include(glm::clamp(shadow.max, 0.0f, 1.0f) * float{kTexels});
    }
    const IVec2 corner = used.min;
    // Turning these into whole texels drops fractions: 10.7 to 20.2 gives corner 10 and size 10.
    // What that leaves out is less than a texel, which `kBlurMargin` absorbs.
    const IVec2 size = used.Size() + 1.0f;

    device.SetView({});
    Device::Target(soft.Framebuffer(), IVec2(kTexels));
    // Clearing obeys the scissor, so it comes before the scissor is set; otherwise old shadows
    // would stay outside the rectangle.
    Device::ClearColor(kTransparent);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    device.Draw(device.Uploaded(cover), 0, *blurMaterial, {.mainTexture = sharp.TextureName()});
    glDisable(GL_SCISSOR_TEST);
}
