#pragma once

#include <optional>

#include "engine/app/x11_window.h"

/// What the X server that SDL shows its windows on tells of the desktop, asked before the first window opens.
struct X11Desktop {
    bool managed = false;  ///< Whether a window manager runs.
    /// Pixels to a point, as the desktop asks of every program through its resources: 2 where it asks for
    /// 192 dots an inch.
    float scale = 1;
    /// The frame that the manager draws around a new window, where it tells before the window shows.
    std::optional<FrameBorders> frame;
};

/// None where SDL does not show its windows on an X server. Makes sure that the atom of the hints that ask
/// a manager for a frame is known to the server: SDL takes a server without it for one whose manager reads
/// no such hints, and marks its window in a way that tiling managers take for a dialog's.
std::optional<X11Desktop> ReadX11Desktop();
