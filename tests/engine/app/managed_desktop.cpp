#include "engine/app/managed_desktop.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace {

bool OnPath(const std::string& program) {
    std::istringstream folders(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

/// The manager's settings of its own, so that those of the machine's user do not count.
std::filesystem::path WriteConfig(const ManagedDesktop::Settings& settings,
                                  const std::filesystem::path& folder) {
    const std::string font =
        settings.titlePoints > 0 ? fmt::format("<size>{}</size>", settings.titlePoints) : std::string();
    std::ofstream(folder / "rc.xml") << fmt::format(
        R"(<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>{}</top><bottom>0</bottom><left>0</left><right>0</right></margins>
  <theme><font place="ActiveWindow">{}</font><font place="InactiveWindow">{}</font></theme>
</openbox_config>
)",
        settings.panelHeight, font, font);
    return folder / "rc.xml";
}

/// A connection of the test's own to the X server, which ends with the object.
using Connection = std::unique_ptr<Display, int (*)(Display*)>;

Connection Connect(const std::string& displayName) {
    Connection display(XOpenDisplay(displayName.c_str()), XCloseDisplay);
    Require(display != nullptr, "cannot reach the X server at {}", displayName);
    return display;
}

bool HasProperty(Display* display, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    const Atom property = XInternAtom(display, name, False);
    XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1, False, AnyPropertyType, &type,
                       &format, &items, &left, &value);
    if (value) XFree(value);
    return type != None;
}

std::vector<::Window> ChildrenOf(Display* display, ::Window window, ::Window* parent = nullptr) {
    ::Window root = 0;
    ::Window up = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &up, &children, &count)) return {};
    std::vector<::Window> found(children, children + count);
    if (children) XFree(children);
    if (parent) *parent = up;
    return found;
}

std::string TitleOf(Display* display, ::Window window) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name) return {};
    std::string title(name);
    XFree(name);
    return title;
}

void CollectTitled(Display* display, ::Window parent, const std::string& title,
                   std::vector<::Window>& found) {
    for (const ::Window child : ChildrenOf(display, parent)) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, child, &attributes);
        if (attributes.map_state == IsViewable && TitleOf(display, child) == title) found.push_back(child);
        CollectTitled(display, child, title, found);
    }
}

/// The window's ancestor that is a child of the root: the manager's frame, or the window itself.
::Window TopLevelOf(Display* display, ::Window window) {
    const ::Window root = DefaultRootWindow(display);
    for (::Window parent = 0;; window = parent) {
        ChildrenOf(display, window, &parent);
        if (parent == root || parent == 0) return window;
    }
}

/// With its border, if `withBorder`.
ScreenArea AreaOf(Display* display, ::Window window, bool withBorder) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    IVec2 corner{};
    ::Window child = 0;
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &corner.x, &corner.y, &child);
    const int border = withBorder ? attributes.border_width : 0;
    return {corner - border, IVec2(attributes.width, attributes.height) + 2 * border};
}

}  // namespace

ManagedDesktop::ManagedDesktop(const Settings& settings, const std::filesystem::path& folder)
    : settings(settings), folder(folder), desktop(settings.size, folder) {
    if (settings.managed) StartManager();
}

void ManagedDesktop::StartManager() {
    manager.emplace(
        std::vector<std::string>{"env", desktop.DisplaySetting(), "XDG_CONFIG_HOME=" + folder.string(),
                                 "XDG_CACHE_HOME=" + folder.string(), "openbox", "--sm-disable",
                                 "--config-file", WriteConfig(settings, folder)},
        folder / "openbox.log");
    settings.managed = true;
    const Connection display = Connect(DisplayName());
    // The manager tells where windows may go once it has taken the screen.
    Await("openbox", [&] {
        Require(!manager->HasEnded(), "openbox does not start: {}", manager->Output());
        return HasProperty(display.get(), "_NET_WORKAREA");
    });
}

bool ManagedDesktop::CanRun() {
    return OnPath("Xvfb") && OnPath("openbox");
}

ScreenArea ManagedDesktop::UsableArea() const {
    const int panel = settings.managed ? settings.panelHeight : 0;
    return {{0, panel}, settings.size - IVec2(0, panel)};
}

std::optional<ManagedDesktop::Placement> ManagedDesktop::Find(const std::string& title) const {
    const Connection display = Connect(DisplayName());
    std::vector<::Window> found;
    CollectTitled(display.get(), DefaultRootWindow(display.get()), title, found);
    if (found.size() != 1) return std::nullopt;
    return Placement{AreaOf(display.get(), found.front(), false),
                     AreaOf(display.get(), TopLevelOf(display.get(), found.front()), true)};
}

void ManagedDesktop::Place(const std::string& title, const ScreenArea& window) const {
    const Connection display = Connect(DisplayName());
    std::vector<::Window> found;
    CollectTitled(display.get(), DefaultRootWindow(display.get()), title, found);
    Require(found.size() == 1, "no one window titled {}", title);
    XMoveResizeWindow(display.get(), found.front(), window.corner.x, window.corner.y, window.size.x,
                      window.size.y);
    XSync(display.get(), False);
}
