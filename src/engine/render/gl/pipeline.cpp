/*
 * Draws the cameras before the first topmost one into a world picture, smooths that onto the
 * screen, and puts the overlay and the remaining cameras on top. `Draw` runs these steps in a
 * fixed order, after `FitToScreen` has made the targets that they share. The cameras also share
 * one shadow map, which is drawn anew for each. Queued materials get a trial draw in later
 * pictures, under the conditions of their pass.
 */
#include "engine/render/gl/pipeline.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/screen.h"
#include "engine/render/particle_effect.h"

namespace {

/// A caster is darkened only by what is this far above it, which keeps its own blurred shadow off it.
constexpr float kCasterClearance = 1.2f;

}  // namespace

Pipeline::Pipeline(Graphics::Output output) : output(output) {
    // All three corners lie at one point, so the triangle has no area and a trial draw covers no
    // pixel.
    speck->SetVertices({Vec3()});
    speck->SetTriangles({0, 0, 0});
    // The queues of an offscreen pipeline stay empty for good, as `QueueWarmUp` returns early too.
    if (output == Graphics::Output::Offscreen) return;

    const auto lettering = std::make_shared<Texture>(IVec2(4), kWhite, Texture::Format::Alpha);
    lettering->mipmapped = true;
    using Look = ParticleEffect::Look;
    worldWarmUps = {Material::Lit(), Material::Lit(kTransparent), Material::Lava(), Material::Water(),
                    Material::Unlit(kWhite, lettering)};
    for (const Look look : {Look::Disc, Look::Glow, Look::Confetti}) {
        worldWarmUps.push_back(ParticleEffect::MaterialFor(look));
    }

    // All in one go, so that the compiler is gone again before the buffers and the scenes need its memory.
    for (const MaterialPtr& material : worldWarmUps) device.Prepare(*material);
    shadowMap.Prepare(device);
    edgeSmoother.Prepare(device);
}

void Pipeline::Draw() {
    device.BeginPicture();
    glEnable(GL_DEPTH_TEST);
    FitToScreen();
    const std::vector<Ref<Camera>> cameras = Camera::Running();
    const auto isTopmost = [](const Ref<Camera>& camera) { return camera->depth == Camera::kTopmost; };
    // Splits the cameras in two. If none is topmost this is the end, and the loop after the
    // overlay does nothing.
    const auto topmost = std::ranges::find_if(cameras, isTopmost);

    Device::Target(world->Framebuffer(), world->Size());
    // Without a camera that clears first, the last picture would show through. If there are no
    // cameras at all, the first test holds and `front` is not called on an empty vector.
    if (topmost == cameras.begin() || cameras.front()->clear == Camera::Clear::Nothing) {
        Device::ClearColor(Atmosphere::Current().skyHorizon);
    }
    for (const auto& camera : std::span(cameras.begin(), topmost)) DrawCamera(*camera, world->Framebuffer());
    WarmUpNext(worldWarmUps);
    // Comes after the trial draw, which still tests against this depth.
    world->DropDepth();

    Device::Target(ScreenFramebuffer(), world->Size());
    edgeSmoother.Draw(device, world->TextureName());
    // The smoothing's depth is no concern of what comes after, which is drawn in order.
    glDisable(GL_DEPTH_TEST);

    DrawOverlay();
    for (const auto& camera : std::span(topmost, cameras.end())) DrawCamera(*camera, ScreenFramebuffer());
    WarmUpNext(overlayWarmUps);
    isFirstPicture = false;
}

// Like `Copy`, it needs an earlier `Draw`, since `world` is empty until then.
TexturePtr Pipeline::Read() const {
    auto picture = std::make_shared<Texture>(world->Size());
    const std::span bytes = picture->EditBytes();
    glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
    glReadPixels(0, 0, picture->Width(), picture->Height(), GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // Bytes 3, 7, 11 and so on are the alpha, which is set to opaque whatever the draws left in
    // it.
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
    return picture;
}

TexturePtr Pipeline::Copy() {
    TexturePtr picture = Texture::HeldByDriver(world->Size());
    device.CopyPicture(picture, ScreenFramebuffer());
    return picture;
}

void Pipeline::Submit() {
    glFlush();
}

// Compiles at once but leaves the trial draw to `WarmUpNext`. `material` must not be null. The
// pass decides whether that draw meets the world's target with a depth test, or the screen without
// one.
void Pipeline::QueueWarmUp(MaterialPtr material, Graphics::Pass pass) {
    if (output == Graphics::Output::Offscreen) return;
    device.Prepare(*material);
    (pass == Graphics::Pass::World ? worldWarmUps : overlayWarmUps).push_back(std::move(material));
}

void Pipeline::FitToScreen() {
    const IVec2 size = Screen::Pixels();
    if (world && world->Size() == size) return;
    if (output == Graphics::Output::Offscreen) offscreen.emplace(size);
    // `emplace` destroys the old target before it builds the new one, so the two don't take up
    // memory together.
    world.emplace(size);
}

void Pipeline::DrawCamera(const Camera& camera, GLuint framebuffer) {
    View view{camera.Eye(), camera.ViewProjection(), Atmosphere::Current()};
    view.shadowMatrix = ShadowMap::MatrixFor(camera, view.lighting);
    const DrawList drawList(camera, ShadowMap::Space(view));
    // The shadow map must be finished before the items that sample it. The camera's own target and
    // view are set only after this.
    shadowMap.Draw(device, view, drawList.casters);
    view.shadowMap = shadowMap.TextureName();

    Device::Target(framebuffer, world->Size());
    device.SetView(view);
    if (camera.clear == Camera::Clear::Sky) Device::ClearColor(view.lighting.skyHorizon);
    if (camera.clear == Camera::Clear::Color) Device::ClearColor(camera.backgroundColor);
    Device::ClearDepth();
    DrawItems(drawList.opaque);
    // Before the blended items, which must find the sky already behind them.
    if (camera.clear == Camera::Clear::Sky) sky.Draw(device, camera, view.lighting);
    DrawItems(drawList.blended);
}

void Pipeline::DrawItems(std::span<const DrawItem> items) {
    for (const DrawItem& item : items) {
        device.Draw(device.Uploaded(item.shape.mesh), item.submesh, *item.material,
                    {.placement = item.shape.placement,
                     .shadowed = item.renderer->receivesShadows && shadowMap.MayDarken(item.bounds),
                     .shadowClearance = item.renderer->castsShadows ? kCasterClearance : 0});
    }
}

void Pipeline::DrawOverlay() {
    painter.Clear();
    Graphics::OnPaintOverlay().Raise(painter);
    overlayMesh.Upload(painter);
    // Stretches the units of `Screen::Size` over the whole target. At a size of 800 x 600, the
    // point (400, 300) lands in the middle and (0, 0) in the lower left corner.
    device.SetView({.viewProjection = glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y)});

    for (std::size_t batch = 0; batch < painter.Batches().size(); ++batch) {
        const auto& [fill, firstIndex, indexCount, opaque] = painter.Batches()[batch];
        // A copy, so that the changes below reach neither the painter's material nor a later
        // batch.
        Material material = fill.material ? *fill.material : *Material::Unlit();
        if (fill.texture) material.mainTexture = fill.texture;
        // Blending an opaque triangle gives what drawing it does, at a good part of the cost. The picture's
        // own opacity is left alone either way.
        if (material.blend == Blend::Opaque && !opaque) material.blend = Blend::Transparent;
        material.twoSided = true;
        if (opaque) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
        device.Draw(overlayMesh, batch, material);
        if (opaque) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
}

// One material a call spreads the cost over many pictures, and the first picture is spared it. The
// 8 that the constructor queues take the second to the ninth picture.
void Pipeline::WarmUpNext(std::deque<MaterialPtr>& queue) {
    if (isFirstPicture || queue.empty()) return;
    device.SetView({.shadowMap = shadowMap.TextureName()});
    // Each variant is a program of its own, so both need a draw.
    for (const bool shadowed : {false, true})
        device.Draw(device.Uploaded(speck), 0, *queue.front(), {.shadowed = shadowed});
    queue.pop_front();
}
