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
/// The same picture, for drawing only: the driver keeps it, which spares a copy in memory, and its pixels
/// cannot be read.
TexturePtr CopyScreen();

/// Where a material is used: by the world's cameras, or by the overlay and the topmost cameras.
enum class Pass { World, Overlay };

/// Has the driver get ready for `material` during one of the next frames, so that its first real use does
/// not hold one up. The built-in shaders need no asking.
void WarmUp(MaterialPtr material, Pass pass = Pass::World);

struct Statistics {
    int drawCalls = 0;    ///< In the last picture.
    int triangles = 0;    ///< In the last picture.
    int liveObjects = 0;  ///< Buffers, textures, programs and so on that the driver holds for us.
};
Statistics Stats();

// For the engine.

enum class Output { Window, Offscreen };

/// Draws with the thread's GL context from now on, which must outlast the run.
void Start(Output output);
/// Draws this frame's picture. Throws if a shader is missing or broken.
void DrawFrame();
/// The picture is finished and will be shown soon, after which it cannot be read any more. The driver
/// starts on it at once, so that it is ready when it is due.
void EndFrame();

}  // namespace Graphics
