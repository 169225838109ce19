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

/// Whether a window manager runs on the X server that SDL shows its windows on; none where SDL does not
/// show them on an X server.
std::optional<bool> X11ManagerRuns();

/// The frame that the window manager has drawn around `window`, as the X server has it, where the manager
/// does not publish its frames; SDL tells of those that it does. None until the window is framed and shown,
/// under a manager that publishes its frames, and for a window that is not on an X server.
std::optional<FrameBorders> UnpublishedX11Frame(SDL_Window* window);

/// The size that `window` has on the X server, whatever was asked of it; none for a window that is not on
/// one.
std::optional<IVec2> X11WindowSize(SDL_Window* window);

/// Asks for the top left corner of `window` to be at `corner`, in points of the screen, however the window
/// manager reads a position asked for, and for it to be of `size`. SDL hears of the size and place that
/// the window then has only from the X server, as of any other change, so that a manager that refuses them
/// leaves SDL with the window as it is. Returns once the manager has answered, or has let a moment pass
/// without. The window keeps the setting that this takes, which SDL does not expect: move it only through
/// here. False for a window that is not on an X server.
bool PlaceX11Window(SDL_Window* window, IVec2 corner, IVec2 size);
