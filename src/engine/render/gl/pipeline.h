#pragma once

#include <deque>
#include <optional>

#include "engine/render/gl/edge_smoother.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/sky.h"

/// Makes one picture: the world's cameras, with their edges smoothed; then the overlay; then the topmost
/// cameras.
class Pipeline {
public:
    explicit Pipeline(Graphics::Output output);

    void Draw();
    /// The picture drawn last.
    TexturePtr Read() const;
    /// The picture drawn last, kept by the driver.
    TexturePtr Copy();
    /// Hands the driver all that was asked of it, without waiting for it.
    static void Submit();

    void QueueWarmUp(MaterialPtr material, Graphics::Pass pass);
    Graphics::Statistics Stats() const { return device.Stats(); }

private:
    void FitToScreen();
    void DrawCamera(const Camera& camera, GLuint framebuffer);
    void DrawItems(std::span<const DrawItem> items);
    void DrawOverlay();
    /// Draws nothing with the next material in the queue: some drivers compile only at the first draw.
    void WarmUpNext(std::deque<MaterialPtr>& queue);
    GLuint ScreenFramebuffer() const { return offscreen ? offscreen->Framebuffer() : 0; }

    Graphics::Output output;
    Device device;
    std::optional<WorldTarget> world;
    std::optional<WorldTarget> offscreen;  ///< Its depth serves the smoothing of edges.
    ShadowMap shadowMap;
    Sky sky;
    EdgeSmoother edgeSmoother;

    OverlayPainter painter;
    GpuMesh overlayMesh;

    std::deque<MaterialPtr> worldWarmUps;
    std::deque<MaterialPtr> overlayWarmUps;
    MeshPtr speck = std::make_shared<Mesh>();
    bool isFirstPicture = true;
};
