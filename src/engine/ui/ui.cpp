/*
 * Connects the canvases to the engine's overlay painting, font loading and input.
 */
#include "engine/ui/ui.h"

#include "engine/core/asset.h"
#include "engine/render/enabled_list.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/immediate_ui.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text/fonts.h"

void Ui::Start() {
    Graphics::OnPaintOverlay().Add(CreateAsset<Asset>(), PaintCanvases);
}

void Ui::OpenFonts() {
    Service<Fonts>();
}

void Ui::HandleInput() {
    // Canvases are fitted first, so that pointer events meet rectangles laid out for the current
    // screen size.
    for (const Ref<Canvas>& canvas : EnabledList<Canvas>::All()) canvas->FitToScreen();
    Service<PointerRouter>().RouteFrame();
    Service<ImmediateUi>().RunPass();
}
