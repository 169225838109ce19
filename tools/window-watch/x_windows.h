#pragma once

#include <memory>
#include <optional>
#include <string>

#include <X11/Xlib.h>

#include "engine/core/math.h"

/// A connection of the watch's own to an X server, which ends with the object.
using Connection = std::unique_ptr<Display, int (*)(Display*)>;

/// Windows come and go as their programs please: a request about one that has gone just fails, and does not
/// end the watch as Xlib's own handler would.
Connection Connect(const std::string& displayName);

/// A rectangle of the screen, in pixels from the top left.
struct ScreenArea {
    IVec2 corner;
    IVec2 size;
};

/// The window titled `title`, the shown one if several are: none while there is no such window.
std::optional<Window> FindTitled(Display* display, const std::string& title);

/// Whether the window is on the screen: mapped, and within windows that are.
bool IsShown(Display* display, Window window);
/// Whether a window manager has taken the window in, which it marks with the state of ICCCM.
bool IsManaged(Display* display, Window window);

/// What the program draws into.
ScreenArea ClientAreaOf(Display* display, Window window);
/// With the frame that the manager has put around the window, and its border; the window itself without.
ScreenArea FrameOf(Display* display, Window window);
