/*
 * Passes calls for the whole picture on to the one pipeline, which exists only after Start.
 * Without it each function returns a stand-alone answer or does nothing. In a frame, DrawFrame
 * comes first and EndFrame last, and `isFrameDrawn` tells the functions between them that the
 * picture can be read as it is.
 */
#include "engine/render/graphics.h"

#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/render/gl/pipeline.h"

namespace {

struct State {
    std::optional<Pipeline> pipeline;  ///< None in a headless run.
    bool isFrameDrawn = false;
    Event<OverlayPainter&> onPaintOverlay;
};

}  // namespace

Event<OverlayPainter&>& Graphics::OnPaintOverlay() {
    return Service<State>().onPaintOverlay;
}

TexturePtr Graphics::CaptureScreen() {
    State& state = Service<State>();
    if (!state.pipeline) return std::make_shared<Texture>(Screen::Pixels(), kBlack);
    // The flag stays unset here, so a DrawFrame later in the same frame draws the picture again.
    if (!state.isFrameDrawn) state.pipeline->Draw();
    return state.pipeline->Read();
}

TexturePtr Graphics::CopyScreen() {
    State& state = Service<State>();
    if (!state.pipeline) return Texture::HeldByDriver(Screen::Pixels());
    if (!state.isFrameDrawn) state.pipeline->Draw();
    return state.pipeline->Copy();
}

void Graphics::WarmUp(MaterialPtr material, Pass pass) {
    auto& pipeline = Service<State>().pipeline;
    // A null material is ignored, as is any request made before Start.
    if (pipeline && material) pipeline->QueueWarmUp(std::move(material), pass);
}

Graphics::Statistics Graphics::Stats() {
    const auto& pipeline = Service<State>().pipeline;
    return pipeline ? pipeline->Stats() : Statistics{.liveObjects = GlObject::LiveCount()};
}

void Graphics::Start(Output output) {
    Service<State>().pipeline.emplace(output);
}

void Graphics::DrawFrame() {
    State& state = Service<State>();
    if (!state.pipeline) return;
    state.pipeline->Draw();
    state.isFrameDrawn = true;
}

void Graphics::EndFrame() {
    State& state = Service<State>();
    // The flag is set only where there is a pipeline, so a headless run never submits.
    if (state.isFrameDrawn) Pipeline::Submit();
    state.isFrameDrawn = false;
}
