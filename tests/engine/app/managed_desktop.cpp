/*
 * Runs a real window manager on a virtual X screen and lets a test look at windows and ask for
 * changes as another program would. A start writes the manager's settings, launches it and waits
 * for a sign that it has taken the screen. Looking up, moving or changing a window by its title
 * opens a short connection that grabs the server and ends as the call returns. The manager
 * therefore acts on a request only after the call is over, and a test has to wait for the outcome.
 */
#include "engine/app/managed_desktop.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "support/twm_config.h"

namespace {

bool OnPath(const std::string& program) {
    std::istringstream folders(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty entry, as in "/bin::/usr/bin", leaves the bare name, which is looked up in the
        // working directory.
        if (access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

/// The manager's settings of its own, so that those of the machine's user do not count.
std::filesystem::path WriteConfig(WindowManager manager, const ManagedDesktop::Settings& settings,
                                  const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / fmt::format("{}.conf", NameOf(manager));
    // Closed as the function returns, so the text is written out before the manager starts with
    // it. The file stays empty for a manager without a case below.
    std::ofstream config(file);
    if (manager == WindowManager::Openbox) {
        const std::string font =
            settings.titlePoints > 0 ? fmt::format("<size>{}</size>", settings.titlePoints) : std::string();
        config << fmt::format(
            R"(<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>{}</top><bottom>0</bottom><left>0</left><right>0</right></margins>
  <theme><font place="ActiveWindow">{}</font><font place="InactiveWindow">{}</font></theme>
</openbox_config>
)",
            settings.panelHeight, font, font);
    }
    if (manager == WindowManager::Twm) config << kTwmConfig;
    if (manager == WindowManager::I3) {
        // Without a bar, which would take a strip of the screen of its own.
        config << "# i3 config file (v4)\nfont fixed\n";
    }
    // The other managers' own defaults frame every window, which is all that they need to do here.
    return file;
}

// The executable's name, where `NameOf` serves for the files: both kinds of dwm run one program
// but keep separate settings and logs.
const char* ProgramOf(WindowManager manager) {
    switch (manager) {
        case WindowManager::Kwin: return "kwin_x11";
        case WindowManager::Matchbox: return "matchbox-window-manager";
        case WindowManager::DwmFloating: return "dwm";
        default: return NameOf(manager);
    }
}

std::vector<std::string> ManagerCommand(WindowManager manager, const std::filesystem::path& config) {
    switch (manager) {
        case WindowManager::Openbox: return {"openbox", "--sm-disable", "--config-file", config};
        case WindowManager::Twm:
        case WindowManager::Fvwm: return {NameOf(manager), "-f", config};
        case WindowManager::I3: return {"i3", "-c", config};
        case WindowManager::Herbstluftwm: return {"herbstluftwm", "--autostart", "/dev/null"};
        default: return {ProgramOf(manager)};
    }
}

/// A connection of the test's own to the X server, which ends with the object.
using Connection = std::unique_ptr<Display, int (*)(Display*)>;

Connection Connect(const std::string& displayName) {
    Connection display(XOpenDisplay(displayName.c_str()), XCloseDisplay);
    Require(display != nullptr, "cannot reach the X server at {}", displayName);
    return display;
}

/// The same, which holds the other programs off until it ends, so that no window goes away while the tree
/// of windows is read.
Connection ConnectAlone(const std::string& displayName) {
    Connection display = Connect(displayName);
    // The grab ends as the connection closes. Until then, waiting for the manager or any other
    // connection would never end, as the server holds their requests back.
    XGrabServer(display.get());
    return display;
}

// Copies Xlib's list before freeing it; a window without children gives a null list and a count of
// 0. `parent` is written only when the query succeeds.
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

// Walks the whole tree, since a manager may have moved a window into its frame, and goes on below
// a match, so that duplicates turn up too. Viewable means that the window and all its ancestors
// are mapped.
void CollectTitled(Display* display, ::Window parent, const std::string& title,
                   std::vector<::Window>& found) {
    for (const ::Window child : ChildrenOf(display, parent)) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, child, &attributes);
        if (attributes.map_state == IsViewable && TitleOf(display, child) == title) found.push_back(child);
        CollectTitled(display, child, title, found);
    }
}

/// The one shown window titled `title`, if there is exactly one.
std::optional<::Window> OneTitled(Display* display, const std::string& title) {
    std::vector<::Window> found;
    CollectTitled(display, DefaultRootWindow(display), title, found);
    // Two windows with the same title count as none, as a caller could not tell which it got.
    if (found.size() != 1) return std::nullopt;
    return found.front();
}

/// The window's ancestor that is a child of the root: the manager's frame, or the window itself.
::Window TopLevelOf(Display* display, ::Window window) {
    const ::Window root = DefaultRootWindow(display);
    // Climbs one parent at a time: from a window directly inside a frame, the first query gives
    // the frame and the second the root, so the frame is returned. The root itself has parent 0.
    for (::Window parent = 0;; window = parent) {
        ChildrenOf(display, window, &parent);
        if (parent == root || parent == 0) return window;
    }
}

/// Whether a manager has taken the screen: it alone may hold the requests to map and change the root's
/// windows. One that frames nothing shows no more than that.
bool HoldsTheRoot(Display* display) {
    XWindowAttributes root{};
    XGetWindowAttributes(display, DefaultRootWindow(display), &root);
    return (root.all_event_masks & SubstructureRedirectMask) != 0;
}

/// With its border, if `withBorder`.
ScreenArea AreaOf(Display* display, ::Window window, bool withBorder) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    IVec2 corner{};
    ::Window child = 0;
    // The attributes give a position within the parent, which may be a frame, so the server
    // translates the window's origin, inside its border, to the root.
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &corner.x, &corner.y, &child);
    const int border = withBorder ? attributes.border_width : 0;
    // A 300 x 200 window with its origin at 10, 30 and a border of 2 gives 304 x 204 at 8, 28.
    return {corner - border, IVec2(attributes.width, attributes.height) + 2 * border};
}

}  // namespace

void AwaitTheGamesRequests() {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    const bool known =
        SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) && info.subsystem == SDL_SYSWM_X11;
    // Under another driver the X11 part of the union would hold nothing to read. The sync has to
    // use the game's own connection, as it covers no other's requests, and `False` leaves queued
    // events for SDL.
    Require(known, "the game has no window on an X server");
    // The server answers once it has carried out everything asked before.
    XSync(info.info.x11.display, False);
}

const char* NameOf(WindowManager manager) {
    switch (manager) {
        case WindowManager::Absent: return "no manager";
        case WindowManager::Openbox: return "openbox";
        case WindowManager::Twm: return "twm";
        case WindowManager::Fvwm: return "fvwm";
        case WindowManager::Kwin: return "kwin";
        case WindowManager::I3: return "i3";
        case WindowManager::Herbstluftwm: return "herbstluftwm";
        case WindowManager::Matchbox: return "matchbox";
        case WindowManager::Dwm: return "dwm";
        case WindowManager::DwmFloating: return "dwm_floating";
    }
    return "?";
}

ManagedDesktop::ManagedDesktop(const Settings& settings, const std::filesystem::path& folder)
    : settings(settings), folder(folder), desktop(settings.size, folder) {
    if (settings.dotsPerInch > 0) {
        // Where a desktop keeps the resources that every program reads as it starts.
        const Connection display = Connect(DisplayName());
        const std::string resources = fmt::format("Xft.dpi:\t{}\n", settings.dotsPerInch);
        // Items of 8 bits, so the length counts bytes: for 96 dots the text has 12. This replaces
        // any resources that the root held.
        XChangeProperty(display.get(), DefaultRootWindow(display.get()), XA_RESOURCE_MANAGER, XA_STRING, 8,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                        static_cast<int>(resources.size()));
        XSync(display.get(), False);
    }
    if (settings.manager != WindowManager::Absent) StartManager(settings.manager);
}

// Members go in reverse order of declaration: the other program's connection, then the manager,
// then the desktop that both use.
ManagedDesktop::~ManagedDesktop() = default;

void ManagedDesktop::StartManager(WindowManager which) {
    // The constructor accepts a panel height without a manager, but then only openbox can be
    // started later, as its settings file alone carries the margin.
    Require(settings.panelHeight == 0 || which == WindowManager::Openbox,
            "only openbox keeps a panel free here");
    const std::string folderName = folder.string();
    // `env` takes the leading words with an equals sign as settings, so the manager's command has
    // to follow them. The folders keep the user's own files out.
    std::vector<std::string> command{"env",
                                     desktop.DisplaySetting(),
                                     "LC_ALL=C",
                                     "XDG_CONFIG_HOME=" + folderName,
                                     "XDG_CACHE_HOME=" + folderName,
                                     "FVWM_USERDIR=" + folderName};
    for (std::string& word : ManagerCommand(which, WriteConfig(which, settings, folder))) {
        command.push_back(std::move(word));
    }
    // `emplace` destroys a `Process` held from an earlier start before it makes the new one.
    manager.emplace(std::move(command), folder / fmt::format("{}.log", NameOf(which)));
    settings.manager = which;

    // Not every manager publishes anything once it has taken the screen, but each that frames windows then
    // frames a new one, and at its start it frames those that are there already.
    const Connection display = Connect(DisplayName());
    const ::Window root = DefaultRootWindow(display.get());
    const ::Window probe = XCreateSimpleWindow(display.get(), root, 0, 0, 1, 1, 0, 0, 0);
    XMapWindow(display.get(), probe);
    XSync(display.get(), False);
    // The connection holds no grab, under which the manager could not get to work. Looking first
    // whether it has ended reports a failed start with the manager's output.
    Await(NameOf(which), [&] {
        Require(!manager->HasEnded(), "{} does not start: {}", NameOf(which), manager->Output());
        // dwm adds no frame, so the probe would stay a child of the root for ever; the hold on the
        // root is the sign instead.
        if (which == WindowManager::Dwm || which == WindowManager::DwmFloating)
            return HoldsTheRoot(display.get());
        return TopLevelOf(display.get(), probe) != probe;
    });
    XDestroyWindow(display.get(), probe);
    XSync(display.get(), False);
    if (which == WindowManager::DwmFloating) FloatDwmsWindows();
}

void ManagedDesktop::FloatDwmsWindows() {
    // Its key for the layout in which each window keeps the size it asks for, which a window of the
    // layout before would not.
    const Connection display = Connect(DisplayName());
    constexpr IVec2 kAsked{100, 100};
    // Each try presses the key and opens a new probe, so a press without effect is made again. In
    // the tiled layout a lone window is stretched over the screen; the floating one leaves it at
    // 100 x 100.
    Await("dwm's floating layout", [&] {
        desktop.PressKey("alt+f");
        const ::Window probe = XCreateSimpleWindow(display.get(), DefaultRootWindow(display.get()), 0, 0,
                                                   kAsked.x, kAsked.y, 0, 0, 0);
        XMapWindow(display.get(), probe);
        XSync(display.get(), False);
        std::optional<ScreenArea> shown;
        Await("a window that dwm shows", [&] {
            XWindowAttributes attributes{};
            XGetWindowAttributes(display.get(), probe, &attributes);
            // Without the border, which dwm sets itself and which is no part of the size asked
            // for.
            if (attributes.map_state == IsViewable) shown = AreaOf(display.get(), probe, false);
            return shown.has_value();
        });
        XDestroyWindow(display.get(), probe);
        XSync(display.get(), False);
        return shown->size == kAsked;
    });
}

// Xvfb is needed in every case; `Absent` has a name but no program to look for.
bool ManagedDesktop::CanRun(WindowManager manager) {
    return OnPath("Xvfb") && (manager == WindowManager::Absent || OnPath(ProgramOf(manager)));
}

// An 800 x 600 screen with a panel of 30 gives 800 x 570 at 0, 30. Without a manager nothing keeps
// the panel free, so the whole screen counts.
ScreenArea ManagedDesktop::UsableArea() const {
    const int panel = settings.manager == WindowManager::Absent ? 0 : settings.panelHeight;
    return {{0, panel}, settings.size - IVec2(0, panel)};
}

std::optional<ManagedDesktop::Placement> ManagedDesktop::Find(const std::string& title) const {
    const Connection display = ConnectAlone(DisplayName());
    const std::optional<::Window> found = OneTitled(display.get(), title);
    if (!found) return std::nullopt;
    return Placement{AreaOf(display.get(), *found, false),
                     AreaOf(display.get(), TopLevelOf(display.get(), *found), true)};
}

float ManagedDesktop::ShareNotIn(const std::string& title, Color color) const {
    const Connection display = ConnectAlone(DisplayName());
    const std::optional<::Window> found = OneTitled(display.get(), title);
    if (!found) return 1;
    const ScreenArea area = AreaOf(display.get(), *found, false);
    // `XDestroyImage` is a macro, so it needs a function around it to serve as the deleter.
    const std::unique_ptr<XImage, int (*)(XImage*)> image(
        XGetImage(display.get(), *found, 0, 0, area.size.x, area.size.y, AllPlanes, ZPixmap),
        [](XImage* held) { return XDestroyImage(held); });
    if (!image) return 1;
    // Every other pixel of every other row, and the last row and column, where a picture too small ends.
    int pixels = 0;
    int others = 0;
    // Counts looks, not distinct pixels: a 4 x 4 window gets 3 in each of rows 0 and 2 and 4 in
    // the last row, 10 in all. An odd width or height meets its last column or row twice.
    const auto look = [&](int x, int y) {
        ++pixels;
        if (Distance(Rgb(XGetPixel(image.get(), x, y) & 0xffffff).ToVec4(), color.ToVec4()) > 0.02f) ++others;
    };
    for (int y = 0; y < area.size.y; y += 2) {
        for (int x = 0; x < area.size.x; x += 2) look(x, y);
        look(area.size.x - 1, y);
    }
    for (int x = 0; x < area.size.x; ++x) look(x, area.size.y - 1);
    return static_cast<float>(others) / static_cast<float>(std::max(pixels, 1));
}

void ManagedDesktop::Place(const std::string& title, const ScreenArea& window) const {
    const Connection display = ConnectAlone(DisplayName());
    const std::optional<::Window> found = OneTitled(display.get(), title);
    Require(found.has_value(), "no one window titled {}", title);
    // The server hands this to a manager that holds the parent's requests, which may choose
    // another place or size. With no manager it takes effect directly.
    XMoveResizeWindow(display.get(), *found, window.corner.x, window.corner.y, window.size.x, window.size.y);
    XSync(display.get(), False);
}

void ManagedDesktop::AskForState(const std::string& title, const std::string& state, bool on) const {
    const Connection display = ConnectAlone(DisplayName());
    const std::optional<::Window> found = OneTitled(display.get(), title);
    Require(found.has_value(), "no one window titled {}", title);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = *found;
    event.xclient.message_type = XInternAtom(display.get(), "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = on ? 1 : 0;  // Add, or remove.
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(display.get(), state.c_str(), False));
    event.xclient.data.l[3] = 2;  // From a pager, which a player uses.
    // Sent to the root with both masks, as the window manager hints lay down, so that it reaches
    // the manager and not the window's own program.
    XSendEvent(display.get(), DefaultRootWindow(display.get()), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display.get(), False);
}

bool ManagedDesktop::Supports(const std::string& state) const {
    const Connection display = Connect(DisplayName());
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    // The length counts 32-bit units, so up to 1024 atoms are read. Where nothing is published,
    // `value` stays null.
    XGetWindowProperty(display.get(), DefaultRootWindow(display.get()),
                       XInternAtom(display.get(), "_NET_SUPPORTED", False), 0, 1024, False, XA_ATOM, &type,
                       &format, &count, &left, &value);
    if (!value) return false;
    const Atom wanted = XInternAtom(display.get(), state.c_str(), False);
    // Xlib hands out 32-bit items as longs.
    const auto* atoms = reinterpret_cast<const Atom*>(value);
    const bool found = std::find(atoms, atoms + count, wanted) != atoms + count;
    XFree(value);
    return found;
}

void ManagedDesktop::OpenOther(const std::string& title) {
    // Kept as a member, since the server destroys a client's windows when its connection closes.
    // Opening another replaces the connection and so closes the window before.
    other = Connect(DisplayName());
    const ::Window window =
        XCreateSimpleWindow(other.get(), DefaultRootWindow(other.get()), 0, 0, 300, 200, 0, 0, 0);
    XStoreName(other.get(), window, title.c_str());
    XMapWindow(other.get(), window);
    XSync(other.get(), False);
    Await(title, [&] { return Find(title).has_value(); });
}

void ManagedDesktop::CloseOther() {
    // The window goes with its connection, though the manager may take down the frame a little
    // later. Does nothing if none is open.
    other.reset();
}
