#pragma once

#include "engine/ui/canvas.h"
#include "monetization/exit_view.h"

/// The question that the back key asks, over a dimmed screen. It starts inactive.
struct ExitDialog {
    ExitView& view;
    Button& privacySettings;
};

ExitDialog AddExitDialog(Canvas& canvas);
