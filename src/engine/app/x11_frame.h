#pragma once

#include <optional>

#include "engine/core/math.h"

struct SDL_Window;

/// What a window manager draws around a window, in points.
struct FrameBorders {
    IVec2 start;  ///< On the left and at the top.
    IVec2 end;    ///< On the right and at the bottom.

    IVec2 Size() const { return start + end; }
};

/// The frame that the window manager has drawn around `window`, as the X server has it, where the manager
/// does not publish its frames; SDL tells of those that it does. None until the window is framed and shown,
/// under a manager that publishes its frames, and for a window that is not on an X server.
std::optional<FrameBorders> UnpublishedX11Frame(SDL_Window* window);

/// Asks for the top left corner of `window` to be at `corner`, in points of the screen, however the window
/// manager reads a position asked for. The window keeps the setting that this takes, which SDL does not
/// expect: move it only through here. False for a window that is not on an X server.
bool MoveX11Window(SDL_Window* window, IVec2 corner);
