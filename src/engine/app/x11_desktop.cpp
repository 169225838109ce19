#include "engine/app/x11_desktop.h"

#include <chrono>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include "engine/app/x11_properties.h"

namespace {

/// A manager that tells of its frames does so at once; past this, it will not.
constexpr std::chrono::milliseconds kFrameAnswerTime{100};

/// The desktop's usual density, at which a pixel is a point.
constexpr float kUsualDotsPerInch = 96;

using Connection = std::unique_ptr<Display, int (*)(Display*)>;

bool ManagerRuns(Display* display) {
    // A manager is the one program that may hold the root's requests to map and change its windows.
    XWindowAttributes root{};
    return XGetWindowAttributes(display, DefaultRootWindow(display), &root) &&
           (root.all_event_masks & SubstructureRedirectMask) != 0;
}

/// From the resource "Xft.dpi", which the desktop sets for every program to read; 1 where it sets none.
float ScaleOf(Display* display) {
    const char* resources = XResourceManagerString(display);
    std::istringstream lines(resources ? resources : "");
    for (std::string line; std::getline(lines, line);) {
        constexpr std::string_view kName = "Xft.dpi:";
        if (!line.starts_with(kName)) continue;
        try {
            const float dotsPerInch = std::stof(line.substr(kName.size()));
            if (dotsPerInch > 0) return dotsPerInch / kUsualDotsPerInch;
        } catch (const std::logic_error&) {
            return 1;
        }
    }
    return 1;
}

/// Waits for the next event on `display` until `deadline`; false if none came.
bool AwaitEvent(Display* display, std::chrono::steady_clock::time_point deadline) {
    while (XPending(display) == 0) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    return true;
}

/// Asks the manager what frame it would draw around a window of the usual kind, which one that tells of its
/// frames answers before the window shows. None if it does not answer.
std::optional<FrameBorders> AskForAFrame(Display* display) {
    if (!X11ManagerSupports(display, "_NET_REQUEST_FRAME_EXTENTS") ||
        !X11ManagerSupports(display, "_NET_FRAME_EXTENTS")) {
        return std::nullopt;
    }
    const ::Window root = DefaultRootWindow(display);
    const ::Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, probe, PropertyChangeMask);
    const Atom normal = XInternAtom(display, "_NET_WM_WINDOW_TYPE_NORMAL", False);
    XChangeProperty(display, probe, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&normal), 1);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);

    std::optional<FrameBorders> frame;
    const auto deadline = std::chrono::steady_clock::now() + kFrameAnswerTime;
    while (!frame && AwaitEvent(display, deadline)) {
        XEvent event{};
        XNextEvent(display, &event);
        if (event.type != PropertyNotify) continue;
        frame = PublishedX11Frame(display, probe);
    }
    XDestroyWindow(display, probe);
    XSync(display, False);
    return frame;
}

}  // namespace

std::optional<X11Desktop> ReadX11Desktop() {
    if (std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") != "x11") {
        return std::nullopt;
    }
    const Connection display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) return std::nullopt;
    // The server keeps the atom once named, for SDL to find.
    XInternAtom(display.get(), "_MOTIF_WM_HINTS", False);
    X11Desktop desktop{.managed = ManagerRuns(display.get()), .scale = ScaleOf(display.get())};
    if (desktop.managed) desktop.frame = AskForAFrame(display.get());
    return desktop;
}
