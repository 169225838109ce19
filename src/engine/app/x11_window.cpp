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

#include "engine/app/x11_properties.h"

namespace {

constexpr std::chrono::milliseconds kAnswerPoll{1};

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

/// The window's own attributes while it shows; none before.
std::optional<XWindowAttributes> WhileShown(const X11Window& window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(window.display, window.id, &attributes) || attributes.map_state != IsViewable) {
        return std::nullopt;
    }
    return attributes;
}

/// The borders of `frame` around the window, as the X server has them.
std::optional<FrameBorders> BordersOf(const X11Window& window, ::Window frame) {
    XWindowAttributes outside{};
    const std::optional<Geometry> geometry = GeometryOf(window);
    if (!XGetWindowAttributes(window.display, frame, &outside) || !geometry) return std::nullopt;
    // A window's place is that of the outer corner of its border, within its parent, here the root.
    const IVec2 frameCorner(outside.x, outside.y);
    const IVec2 frameEnd = frameCorner + IVec2(outside.width, outside.height) + 2 * outside.border_width;
    return FrameBorders{geometry->corner - frameCorner, frameEnd - (geometry->corner + geometry->size)};
}

/// Whether the X server has told of a change of the window's place or size that it made after `request`,
/// or that the manager says it made: the manager's answer to a request to change them, even one that
/// changes nothing. The news stays in the queue for SDL.
bool HeardOfAChange(const X11Window& window, unsigned long request) {
    struct Watch {
        ::Window id;
        unsigned long request;
        bool heard = false;
    } watch{window.id, request};
    const auto look = [](Display* /*display*/, XEvent* event, XPointer argument) -> Bool {
        auto& seen = *reinterpret_cast<Watch*>(argument);
        // The serial of an event is that of the last request that the server had carried out before it.
        if (event->type == ConfigureNotify && event->xconfigure.window == seen.id &&
            event->xany.serial >= seen.request) {
            seen.heard = true;
        }
        return False;
    };
    XEvent ignored{};
    XCheckIfEvent(window.display, &ignored, look, reinterpret_cast<XPointer>(&watch));
    return watch.heard;
}

}  // namespace

std::optional<FrameBorders> X11FrameOf(SDL_Window* sdlWindow) {
    const std::optional<X11Window> window = X11WindowOf(sdlWindow);
    if (!window) return std::nullopt;
    Display* display = window->display;
    const IgnoredErrors ignored(display);

    const std::optional<XWindowAttributes> inside = WhileShown(*window);
    if (!inside) return std::nullopt;
    if (std::optional<FrameBorders> published = PublishedX11Frame(display, window->id)) return published;
    // A manager that frames a window puts it into its frame before it shows it: one that shows the window as
    // it is frames nothing.
    const std::optional<::Window> frame = TopLevelOf(display, window->id);
    if (!frame) return std::nullopt;
    if (*frame == window->id) return FrameBorders{IVec2(inside->border_width), IVec2(inside->border_width)};
    if (X11ManagerSupports(display, "_NET_FRAME_EXTENTS")) return std::nullopt;
    return BordersOf(*window, *frame);
}

std::optional<Geometry> X11GeometryOf(SDL_Window* sdlWindow) {
    const std::optional<X11Window> window = X11WindowOf(sdlWindow);
    if (!window) return std::nullopt;
    const IgnoredErrors ignored(window->display);
    return GeometryOf(*window);
}

bool X11WindowShowsAsItIs(SDL_Window* sdlWindow) {
    const std::optional<X11Window> window = X11WindowOf(sdlWindow);
    if (!window) return false;
    const IgnoredErrors ignored(window->display);
    return WhileShown(*window) && TopLevelOf(window->display, window->id) == window->id;
}

void AnchorX11Window(SDL_Window* sdlWindow) {
    const std::optional<X11Window> window = X11WindowOf(sdlWindow);
    const std::unique_ptr<XSizeHints, int (*)(void*)> hints(XAllocSizeHints(), XFree);
    if (!window || !hints) return;
    // A window that names no gravity finds the position that it asks for read as its own corner by one
    // manager, and as its frame's outer or inner corner by others. With static gravity it is its own in all.
    long supplied = 0;
    XGetWMNormalHints(window->display, window->id, hints.get(), &supplied);
    hints->flags |= PWinGravity;
    hints->win_gravity = StaticGravity;
    XSetWMNormalHints(window->display, window->id, hints.get());
}

bool PlaceX11Window(SDL_Window* sdlWindow, IVec2 corner, IVec2 size,
                    std::chrono::steady_clock::time_point deadline) {
    const std::optional<X11Window> window = X11WindowOf(sdlWindow);
    if (!window) return false;
    Display* display = window->display;
    const IgnoredErrors ignored(display);
    const Geometry asked{corner, size};
    const std::optional<Geometry> before = GeometryOf(*window);
    // A window that has gone from the server has nothing left to place, and one that is there already
    // nothing to ask.
    if (!before || *before == asked) return true;

    AnchorX11Window(sdlWindow);
    // The server places a window by the outer corner of the border that a manager may give it.
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window->id, &attributes);
    const IVec2 outerCorner = corner - attributes.border_width;
    const unsigned long request = NextRequest(display);
    XMoveResizeWindow(display, window->id, outerCorner.x, outerCorner.y, static_cast<unsigned>(size.x),
                      static_cast<unsigned>(size.y));
    XFlush(display);
    // The manager answers with the window's new place and size, or with others of its own, and one that
    // changes nothing still says so; one that refuses may say nothing at all.
    const auto answered = [&] {
        if (HeardOfAChange(*window, request)) return true;
        const std::optional<Geometry> now = GeometryOf(*window);
        return !now || *now == asked;
    };
    while (!answered() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kAnswerPoll);
    }
    return true;
}
