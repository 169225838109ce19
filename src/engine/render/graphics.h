#pragma once

#include "engine/core/event.h"
#include "engine/render/material.h"
#include "engine/render/overlay_painter.h"

/// The picture as a whole. A headless run draws nothing, and all of this is still safe to call.
namespace Graphics {

/// Raised for each picture drawn, after the world's cameras and before the topmost ones. Listeners only
/// paint: a headless run never raises it.
Event<OverlayPainter&>& OnPaintOverlay();

/// The complete picture of this frame, drawn now if it has not been; plain black in a headless run.
TexturePtr CaptureScreen();

/// Has the driver get ready for `material` during one of the next frames, so that its first real use does
/// not hold one up. The built-in shaders need no asking.
void WarmUp(MaterialPtr material);

struct Statistics {
    int drawCalls = 0;    ///< In the last picture.
    int triangles = 0;    ///< In the last picture.
    int liveObjects = 0;  ///< Buffers, textures, programs and so on that the driver holds for us.
};
Statistics Stats();

}  // namespace Graphics
