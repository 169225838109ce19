#pragma once

#include <optional>

#include <X11/Xlib.h>

#include "engine/app/x11_window.h"

/// Whether the window manager lists `what` among the parts of the desktop's conventions that it supports.
bool X11ManagerSupports(Display* display, const char* what);

/// The frame that the manager has published for `window`, if it has: none at all may be its answer too.
std::optional<FrameBorders> PublishedX11Frame(Display* display, ::Window window);
