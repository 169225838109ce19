#pragma once

#include "drawing/ui_path_drawer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

/// The card in the lowest third of the screen on which the player draws.
struct DrawingCard {
    Brendix::Draw::UIPathDrawer& pad;
    CanvasGroup& group;  ///< Lets no stroke through until its `blocksRays` is set.
};

DrawingCard AddDrawingCard(Canvas& canvas);
