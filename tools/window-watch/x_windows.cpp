/*
 * Answers questions about the windows of an X server: which one has a title, whether it is shown
 * or managed, and where it and its frame lie. Connect comes first, as it installs the error
 * handler that lets the other calls meet a vanished window as a failed result. Searches go down
 * the window tree from the root, while FrameOf climbs up it.
 */
#include "x_windows.h"

#include <algorithm>
#include <vector>

#include "engine/core/error.h"

namespace {

int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

struct Tree {
    Window parent;
    std::vector<Window> children;
};

/// None once the window has gone.
std::optional<Tree> TreeAt(Display* display, Window window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return std::nullopt;
    // Copied, since Xlib's own list has to be freed with XFree; a window without children gives a
    // null list and a count of 0.
    Tree tree{parent, {children, children + count}};
    if (children) XFree(children);
    return tree;
}

std::string TitleOf(Display* display, Window window) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name) return {};
    std::string title(name);
    XFree(name);
    return title;
}

void CollectTitled(Display* display, Window parent, const std::string& title, std::vector<Window>& found) {
    const auto tree = TreeAt(display, parent);
    if (!tree) return;
    for (const Window child : tree->children) {
        if (TitleOf(display, child) == title) found.push_back(child);
        // Goes below the root's own children because a manager may have put the window inside a
        // frame.
        CollectTitled(display, child, title, found);
    }
}

/// With its border, if `withBorder`.
ScreenArea AreaOf(Display* display, Window window, bool withBorder) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return {};
    IVec2 corner{};
    Window child = 0;
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &corner.x, &corner.y, &child);
    const int border = withBorder ? attributes.border_width : 0;
    // The translated origin lies inside the border: with a border of 2, an inside of 200x100 at
    // 10,20 becomes 204x104 at 8,18.
    return {corner - border, IVec2(attributes.width, attributes.height) + 2 * border};
}

}  // namespace

Connection Connect(const std::string& displayName) {
    // Xlib has one handler for the whole process, so this covers every connection, not just the
    // new one.
    XSetErrorHandler(IgnoreError);
    Connection display(XOpenDisplay(displayName.c_str()), XCloseDisplay);
    Require(display != nullptr, "cannot reach the X server at {}", displayName);
    return display;
}

std::optional<Window> FindTitled(Display* display, const std::string& title) {
    std::vector<Window> found;
    CollectTitled(display, DefaultRootWindow(display), title, found);
    if (found.empty()) return std::nullopt;
    const auto shown = std::ranges::find_if(found, [&](Window window) { return IsShown(display, window); });
    // With none shown, the first one found will do, so a result does not mean that the window is
    // visible.
    return shown != found.end() ? *shown : found.front();
}

bool IsShown(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

bool IsManaged(Display* display, Window window) {
    const Atom state = XInternAtom(display, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    XGetWindowProperty(display, window, state, 0, 2, False, state, &type, &format, &count, &left, &value);
    if (value) XFree(value);
    // The count stays 0 if the property is missing, has another type or the window has gone; the
    // state's value does not matter, so a minimized window counts as managed too.
    return count > 0;
}

ScreenArea ClientAreaOf(Display* display, Window window) {
    return AreaOf(display, window, false);
}

ScreenArea FrameOf(Display* display, Window window) {
    const Window root = DefaultRootWindow(display);
    while (const auto tree = TreeAt(display, window)) {
        // The frame is the ancestor directly below the root. An unframed window meets this at once
        // and gives its own area.
        if (tree->parent == root) return AreaOf(display, window, true);
        window = tree->parent;
    }
    // Reached when a window on the way up can no longer be queried; the area is then empty.
    return {};
}
