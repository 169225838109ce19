#include "engine/app/x11_properties.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include <X11/Xatom.h>

namespace {

/// Of the list of what the window manager supports, which holds a few dozen.
constexpr long kMostAtoms = 1024;

/// A property of 32-bit items of `type`, which Xlib hands out as longs; empty if there is none such.
std::vector<long> ListOf(Display* display, ::Window window, const char* name, Atom type, long most) {
    Atom found = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, most, False, type, &found,
                       &format, &count, &left, &value);
    const std::unique_ptr<unsigned char, int (*)(void*)> held(value, XFree);
    if (found != type || format != 32 || !value) return {};
    const std::span items(reinterpret_cast<const long*>(value), count);
    return {items.begin(), items.end()};
}

}  // namespace

bool X11ManagerSupports(Display* display, const char* what) {
    const std::vector<long> atoms =
        ListOf(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM, kMostAtoms);
    return std::ranges::find(atoms, static_cast<long>(XInternAtom(display, what, False))) != atoms.end();
}

std::optional<FrameBorders> PublishedX11Frame(Display* display, ::Window window) {
    const std::vector<long> sides = ListOf(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    if (sides.size() != 4) return std::nullopt;
    // Left, right, top and bottom.
    return FrameBorders{.start = IVec2(sides[0], sides[2]), .end = IVec2(sides[1], sides[3])};
}
