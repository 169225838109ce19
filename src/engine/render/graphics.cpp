#include "engine/render/graphics.h"

#include "engine/core/screen.h"
#include "engine/core/service.h"

Event<OverlayPainter&>& Graphics::OnPaintOverlay() {
    return Service<Event<OverlayPainter&>>();
}

TexturePtr Graphics::CaptureScreen() {
    return std::make_shared<Texture>(Screen::Pixels(), kBlack);
}
