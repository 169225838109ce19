#include "player_desktop.h"

#include <fstream>
#include <sstream>

#include <fmt/ranges.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "support/twm_config.h"
#include "x_windows.h"

namespace {

/// The manager's settings of its own, where it needs any, so that those of the machine's user do not count.
void WriteConfig(const std::string& manager, const std::filesystem::path& file) {
    std::ofstream config(file);
    if (manager == "twm") config << kTwmConfig;
}

std::vector<std::string> ManagerCommand(const std::string& manager, const std::filesystem::path& config) {
    if (manager == "twm") return {"twm", "-f", config};
    if (manager == "openbox") return {"openbox", "--sm-disable"};
    if (manager == "kwin") return {"kwin_x11"};
    if (manager == "mutter") return {"mutter", "--x11", "--replace"};
    // Its own font comes in a package of its own.
    if (manager == "evilwm") return {"evilwm", "-fn", "fixed"};
    return {manager};
}

/// Those that keep their settings behind a session bus, as on a player's desktop; xfwm4 does not start
/// without one.
bool NeedsBus(const std::string& manager) {
    return manager == "mutter" || manager == "xfwm4";
}

std::string Contents(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// A window of the watch's own, which a manager frames as it frames any other.
class Probe {
public:
    Probe(const std::string& displayName, IVec2 size) : display(Connect(displayName)) {
        window = XCreateSimpleWindow(display.get(), DefaultRootWindow(display.get()), 0, 0, size.x, size.y, 0,
                                     0, 0);
        XMapWindow(display.get(), window);
        XSync(display.get(), False);
    }

    bool IsManaged() const { return ::IsManaged(display.get(), window); }
    IVec2 Size() const { return ClientAreaOf(display.get(), window).size; }

private:
    Connection display;
    Window window = 0;
};

}  // namespace

const std::vector<std::string>& PlayerDesktop::Managers() {
    static const std::vector<std::string> managers{"none",  "twm",    "openbox", "kwin", "mutter",
                                                   "xfwm4", "evilwm", "dwm",     "sway"};
    return managers;
}

PlayerDesktop::PlayerDesktop(const std::string& manager, IVec2 size, const std::filesystem::path& folder)
    : folder(folder) {
    Require(std::ranges::find(Managers(), manager) != Managers().end(), "the managers are {}, not {}",
            fmt::join(Managers(), ", "), manager);
    if (manager == "sway") {
        StartSway(size);
    } else {
        StartXServer(size);
        if (manager != "none") StartXManager(manager);
    }
    if (manager != "none") AwaitManager(manager);
    if (manager == "dwm") ChooseFloatingLayout();
}

void PlayerDesktop::StartXServer(IVec2 size) {
    server.emplace(size, folder);
    displayName = server->DisplayName();
    // On a player's desktop some program has named the atom of these hints long before the game starts, while
    // on a new server SDL would find it missing and mark its window otherwise. The server keeps it once
    // named.
    XInternAtom(Connect(displayName).get(), "_MOTIF_WM_HINTS", False);
}

void PlayerDesktop::StartXManager(const std::string& name) {
    const std::filesystem::path config = folder / (name + ".conf");
    WriteConfig(name, config);
    std::vector<std::string> command{"env", server->DisplaySetting(), "LC_ALL=C",
                                     "XDG_CONFIG_HOME=" + folder.string(),
                                     "XDG_CACHE_HOME=" + folder.string()};
    if (NeedsBus(name)) {
        // Without the bus of accessibility, which would start a bus of its own that outlives this one.
        command.insert(command.end(), {"DBUS_SESSION_BUS_ADDRESS=" + StartBus(), "NO_AT_BRIDGE=1"});
    }
    for (std::string& word : ManagerCommand(name, config)) command.push_back(std::move(word));
    manager.emplace(std::move(command), folder / (name + ".log"));
}

std::string PlayerDesktop::StartBus() {
    bus.emplace(std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--print-address=1",
                                         "--address=unix:path=" + (folder / "bus").string()},
                folder / "bus.log");
    Await("the session bus", [&] {
        Require(!bus->HasEnded(), "the session bus does not start: {}", bus->Output());
        return bus->Output().ends_with('\n');
    });
    std::string address = bus->Output();
    address.pop_back();
    return address;
}

void PlayerDesktop::StartSway(IVec2 size) {
    Require(geteuid() != 0, "sway does not run as root: watch it as another user");
    const std::filesystem::path runtime = folder / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);

    // It tells the display of its X server to the programs that it starts, once that server listens.
    const std::filesystem::path told = folder / "xwayland-display";
    const std::filesystem::path config = folder / "sway.conf";
    std::ofstream(config) << fmt::format(
        "xwayland enable\noutput HEADLESS-1 resolution {}x{}\nexec echo \"$DISPLAY\" > {}\n", size.x, size.y,
        told.string());
    // Without a graphics device or input devices, it draws in software.
    manager.emplace(
        std::vector<std::string>{"env", "XDG_RUNTIME_DIR=" + runtime.string(), "WLR_BACKENDS=headless",
                                 "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman", "sway", "-c", config},
        folder / "sway.log");
    Await("sway's X server", [&] {
        Require(!manager->HasEnded(), "sway does not start: {}", manager->Output());
        displayName = Contents(told);
        return displayName.ends_with('\n');
    });
    displayName.pop_back();
}

void PlayerDesktop::AwaitManager(const std::string& name) {
    // Not every manager publishes anything once it has taken the screen, but each then marks a new window as
    // its own, and at its start it takes in those that are there already.
    const Probe probe(displayName, {1, 1});
    Await(name, [&] {
        Require(!manager->HasEnded(), "{} does not start: {}", name, manager->Output());
        return probe.IsManaged();
    });
}

void PlayerDesktop::ChooseFloatingLayout() const {
    // dwm tiles the screen with its windows until it is told to leave them as they are, with its key.
    server->PressKey("alt+f");
    // It takes in a new window only once it has read the key, which came first.
    const IVec2 size{200, 100};
    const Probe probe(displayName, size);
    Await("dwm's floating layout", [&] { return probe.IsManaged(); });
    Require(probe.Size() == size, "dwm tiles still: it gave a window of {} x {} one of {} x {}", size.x,
            size.y, probe.Size().x, probe.Size().y);
}
