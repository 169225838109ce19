#pragma once

#include <chrono>
#include <optional>

#include "engine/core/math.h"

struct SDL_Window;

/// What a window manager draws around a window, in points.
struct FrameBorders {
    IVec2 start;  ///< On the left and at the top.
    IVec2 end;    ///< On the right and at the bottom.

    IVec2 Size() const { return start + end; }
};

/// The frame that the window manager has drawn around `window`, as it publishes it or else as the X server
/// has it; only the window's own border for a window that shows on its own, as a manager that frames
/// nothing shows it. None
/// until the window shows, while a manager that publishes its frames has yet to, and for a window that is
/// not on an X server.
std::optional<FrameBorders> X11FrameOf(SDL_Window* window);

/// Whether `window` shows as it is, without a frame, as a manager that frames nothing shows it.
bool X11WindowShowsAsItIs(SDL_Window* window);

/// Makes the place that `window` asks for, before it first shows, that of its own top left corner, however
/// the window manager reads a position asked for.
void AnchorX11Window(SDL_Window* window);

/// Where a window is, and how large, on the X server.
struct Geometry {
    IVec2 corner;  ///< Of the window itself, on the screen.
    IVec2 size;

    bool operator==(const Geometry&) const = default;
};

/// The place and size that `window` has on the X server, whatever was asked of it; none for a window that
/// is not on one.
std::optional<Geometry> X11GeometryOf(SDL_Window* window);

/// Asks for the top left corner of `window` to be at `corner`, in points of the screen, however the window
/// manager reads a position asked for, and for it to be of `size`. SDL hears of the size and place that
/// the window then has only from the X server, as of any other change, so that a manager that refuses them
/// leaves SDL with the window as it is. Returns once the manager has answered, or at `deadline` without.
/// The window keeps the setting that this takes, which SDL does not expect: move it only through here.
/// False for a window that is not on an X server.
bool PlaceX11Window(SDL_Window* window, IVec2 corner, IVec2 size,
                    std::chrono::steady_clock::time_point deadline);
