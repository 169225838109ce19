#include "engine/app/x11_window.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <span>
#include <string_view>
#include <thread>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace {

/// Of the list of what the window manager supports, which holds a few dozen.
constexpr long kMostAtoms = 1024;

/// A window manager answers a request to move or size a window within moments; past this, it has refused.
constexpr std::chrono::milliseconds kAnswerTime{1000};
constexpr std::chrono::milliseconds kAnswerPoll{2};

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

/// Where a window is, and how large, on the X server.
struct Geometry {
    IVec2 corner;  ///< Of the window itself, on the screen.
    IVec2 size;
};

std::optional<Geometry> GeometryOf(const X11Window& window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(window.display, window.id, &attributes)) return std::nullopt;
    IVec2 corner;
    ::Window child = 0;
    if (!XTranslateCoordinates(window.display, window.id, attributes.root, 0, 0, &corner.x, &corner.y,
                               &child)) {
        return std::nullopt;
    }
    return Geometry{corner, {attributes.width, attributes.height}};
}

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
    const std::optional<Geometry> geometry = GeometryOf(*window);
    if (!frame || *frame == window->id || !XGetWindowAttributes(display, *frame, &outside) || !geometry)
        return std::nullopt;
    // A window's place is that of the outer corner of its border, within its parent, here the root.
    const IVec2 frameCorner(outside.x, outside.y);
    const IVec2 frameEnd = frameCorner + IVec2(outside.width, outside.height) + 2 * outside.border_width;
    return FrameBorders{geometry->corner - frameCorner, frameEnd - (geometry->corner + geometry->size)};
}

std::optional<bool> X11ManagerRuns() {
    if (std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") != "x11") {
        return std::nullopt;
    }
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) return std::nullopt;
    // A manager is the one program that may hold the root's requests to map and change its windows.
    XWindowAttributes root{};
    if (!XGetWindowAttributes(display.get(), DefaultRootWindow(display.get()), &root)) return std::nullopt;
    return (root.all_event_masks & SubstructureRedirectMask) != 0;
}

std::optional<IVec2> X11WindowSize(SDL_Window* sdlWindow) {
    const std::optional<X11Window> window = X11WindowOf(sdlWindow);
    if (!window) return std::nullopt;
    const IgnoredErrors ignored(window->display);
    const std::optional<Geometry> geometry = GeometryOf(*window);
    if (!geometry) return std::nullopt;
    return geometry->size;
}

bool PlaceX11Window(SDL_Window* sdlWindow, IVec2 corner, IVec2 size) {
    const std::optional<X11Window> window = X11WindowOf(sdlWindow);
    const std::unique_ptr<XSizeHints, int (*)(void*)> hints(XAllocSizeHints(), XFree);
    if (!window || !hints) return false;
    Display* display = window->display;
    const IgnoredErrors ignored(display);
    const std::optional<Geometry> before = GeometryOf(*window);
    // A window that has gone from the server has nothing left to place.
    if (!before) return true;

    // A window that names no gravity finds the position that it asks for read as its own corner by one
    // manager, and as its frame's outer or inner corner by others. With static gravity it is its own in all.
    long supplied = 0;
    XGetWMNormalHints(display, window->id, hints.get(), &supplied);
    hints->flags |= PWinGravity;
    hints->win_gravity = StaticGravity;
    XSetWMNormalHints(display, window->id, hints.get());
    XMoveResizeWindow(display, window->id, corner.x, corner.y, static_cast<unsigned>(size.x),
                      static_cast<unsigned>(size.y));
    XFlush(display);

    // The manager answers each part with the window's new place and size, or with others of its own; one
    // that refuses a part may say nothing.
    const auto answered = [&](const Geometry& now) {
        return (now.size == size || now.size != before->size) &&
               (now.corner == corner || now.corner != before->corner);
    };
    const auto lastChance = std::chrono::steady_clock::now() + kAnswerTime;
    for (std::optional<Geometry> now = before; now && !answered(*now); now = GeometryOf(*window)) {
        if (std::chrono::steady_clock::now() > lastChance) break;
        std::this_thread::sleep_for(kAnswerPoll);
    }
    return true;
}
