#pragma once

#include "engine/render/overlay_painter.h"

/// Paints the graphics of every running canvas, from the bottom to the top.
void PaintCanvases(OverlayPainter& painter);
