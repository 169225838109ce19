#include "engine/app/x11_frame.h"

#include <algorithm>
#include <memory>
#include <span>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace {

/// Of the list of what the window manager supports, which holds a few dozen.
constexpr long kMostAtoms = 1024;

/// The window as the X server knows it, on SDL's connection.
struct X11Window {
    Display* display;
    ::Window id;
};

std::optional<X11Window> X11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}

/// While one exists, an error of the X server is an answer of none instead of the end of the program: the
/// manager may take its frame away between two questions about it.
class IgnoredErrors {
public:
    /// Errors of what was asked before still go to the usual handler.
    explicit IgnoredErrors(Display* display) : display(display) {
        XSync(display, False);
        previous = XSetErrorHandler(Ignore);
    }
    IgnoredErrors(const IgnoredErrors&) = delete;
    IgnoredErrors& operator=(const IgnoredErrors&) = delete;
    ~IgnoredErrors() {
        XSync(display, False);
        XSetErrorHandler(previous);
    }

private:
    static int Ignore(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

    Display* display;
    XErrorHandler previous = nullptr;
};

/// Whether the window manager says that it publishes the frame of each window, which SDL then reads.
bool PublishesFrames(Display* display) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTED", False), 0,
                       kMostAtoms, False, XA_ATOM, &type, &format, &count, &left, &value);
    const std::unique_ptr<unsigned char, int (*)(void*)> held(value, XFree);
    if (type != XA_ATOM || format != 32 || !value) return false;
    // Xlib hands out 32-bit items as longs.
    const std::span atoms(reinterpret_cast<const Atom*>(value), count);
    return std::ranges::find(atoms, XInternAtom(display, "_NET_FRAME_EXTENTS", False)) != atoms.end();
}

/// The window's ancestor just below the root: the manager's frame, or the window itself while nothing frames
/// it.
std::optional<::Window> TopLevelOf(Display* display, ::Window window) {
    for (;;) {
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return std::nullopt;
        if (children) XFree(children);
        if (parent == root) return window;
        window = parent;
    }
}

}  // namespace

std::optional<FrameBorders> UnpublishedX11Frame(SDL_Window* sdlWindow) {
    const std::optional<X11Window> window = X11WindowOf(sdlWindow);
    if (!window || PublishesFrames(window->display)) return std::nullopt;
    Display* display = window->display;
    const IgnoredErrors ignored(display);

    XWindowAttributes inside{};
    if (!XGetWindowAttributes(display, window->id, &inside) || inside.map_state != IsViewable) {
        return std::nullopt;
    }
    const std::optional<::Window> frame = TopLevelOf(display, window->id);
    XWindowAttributes outside{};
    if (!frame || *frame == window->id || !XGetWindowAttributes(display, *frame, &outside))
        return std::nullopt;
    IVec2 corner;
    ::Window child = 0;
    if (!XTranslateCoordinates(display, window->id, inside.root, 0, 0, &corner.x, &corner.y, &child)) {
        return std::nullopt;
    }
    // A window's place is that of the outer corner of its border, within its parent, here the root.
    const IVec2 frameCorner(outside.x, outside.y);
    const IVec2 frameEnd = frameCorner + IVec2(outside.width, outside.height) + 2 * outside.border_width;
    return FrameBorders{corner - frameCorner, frameEnd - (corner + IVec2(inside.width, inside.height))};
}

bool MoveX11Window(SDL_Window* sdlWindow, IVec2 corner) {
    const std::optional<X11Window> window = X11WindowOf(sdlWindow);
    const std::unique_ptr<XSizeHints, int (*)(void*)> hints(XAllocSizeHints(), XFree);
    if (!window || !hints) return false;

    // A window that names no gravity finds the position that it asks for read as its own corner by one
    // manager, and as its frame's outer or inner corner by others. With static gravity it is its own in all.
    long supplied = 0;
    XGetWMNormalHints(window->display, window->id, hints.get(), &supplied);
    hints->flags |= PWinGravity;
    hints->win_gravity = StaticGravity;
    XSetWMNormalHints(window->display, window->id, hints.get());
    XMoveWindow(window->display, window->id, corner.x, corner.y);
    XFlush(window->display);
    return true;
}
