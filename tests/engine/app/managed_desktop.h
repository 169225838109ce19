#pragma once

#include <memory>
#include <optional>
#include <ostream>

#include "engine/core/math.h"
#include "support/virtual_desktop.h"

struct _XDisplay;
using Display = _XDisplay;

/// A rectangle of the screen, in pixels from the top left, as the X server has it.
struct ScreenArea {
    IVec2 corner;
    IVec2 size;

    IVec2 End() const { return corner + size; }
    bool Holds(const ScreenArea& other) const {
        return glm::all(glm::greaterThanEqual(other.corner, corner)) &&
               glm::all(glm::lessThanEqual(other.End(), End()));
    }
    bool operator==(const ScreenArea&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ScreenArea& area) {
    return out << area.size.x << " x " << area.size.y << " at " << area.corner.x << ", " << area.corner.y;
}

/// Real window managers that frame windows each in a way of their own: openbox publishes its frames and a
/// usable area, twm publishes neither, fvwm reads the position that a window asks for as that of the window
/// itself, not of its frame, and kwin maximises a window that opens too tall for the screen with its frame.
/// i3 and herbstluftwm tile the screen with the windows, and matchbox gives each the whole screen: these
/// three lay windows out themselves. dwm tiles too, and shows the windows as they are, with no frame of its
/// own around them, in its tiled layout or in the floating one. Neither herbstluftwm nor dwm names the atom
/// of the hints that ask for a frame.
enum class WindowManager { Absent, Openbox, Twm, Fvwm, Kwin, I3, Herbstluftwm, Matchbox, Dwm, DwmFloating };

const char* NameOf(WindowManager manager);

/// Returns once the X server has carried out all that the game has asked of it, its last picture among
/// them.
void AwaitTheGamesRequests();

/// A virtual desktop on which a real window manager frames the windows as on a player's desktop.
class ManagedDesktop {
public:
    struct Settings {
        IVec2 size;
        WindowManager manager = WindowManager::Openbox;  ///< Without one, nothing frames the windows.
        int panelHeight = 0;  ///< Kept free at the top of the screen, as for a panel, by openbox.
        int titlePoints = 0;  ///< Of openbox's title bars' font; 0 leaves its own.
        int dotsPerInch = 0;  ///< As the desktop asks every program to draw at; 0 asks nothing.
    };

    /// Its files go in `folder`. Returns once the manager, if any, has taken the screen.
    ManagedDesktop(const Settings& settings, const std::filesystem::path& folder);
    ManagedDesktop(const ManagedDesktop&) = delete;
    ManagedDesktop& operator=(const ManagedDesktop&) = delete;
    ~ManagedDesktop();

    /// Whether Xvfb and `manager` are installed.
    static bool CanRun(WindowManager manager);

    /// Starts `manager`, which frames the windows that are open already too. Returns once it has taken the
    /// screen.
    void StartManager(WindowManager manager);

    WindowManager Manager() const { return settings.manager; }
    /// The setting of `DISPLAY` that sends a window here.
    std::string DisplayName() const { return desktop.DisplayName(); }
    IVec2 Size() const { return settings.size; }
    /// Where windows may go, without the panel.
    ScreenArea UsableArea() const;

    struct Placement {
        ScreenArea window;  ///< What the program draws into.
        ScreenArea frame;   ///< With the manager's frame around it; the window itself where there is none.
    };
    /// The one window titled `title`; none while there is no such window.
    std::optional<Placement> Find(const std::string& title) const;
    /// The share of the window titled `title` that the X server shows in some other colour than `color`:
    /// what the program has yet to fill. 1 while there is no such window.
    float ShareNotIn(const std::string& title, Color color) const;
    /// Asks for the window titled `title` to be moved and sized, as a player does by dragging its frame.
    void Place(const std::string& title, const ScreenArea& window) const;
    /// Asks the manager to take the window titled `title` into the state named, such as
    /// "_NET_WM_STATE_FULLSCREEN", or out of it, as a player does with its keys or buttons.
    void AskForState(const std::string& title, const std::string& state, bool on) const;
    /// Whether the manager says that it can take a window into the state named.
    bool Supports(const std::string& state) const;

    /// Opens a window of another program's, titled `title`, and returns once the manager has shown it.
    void OpenOther(const std::string& title);
    /// Closes it again.
    void CloseOther();

    /// Its mouse, keys and screen.
    const VirtualDesktop& Devices() const { return desktop; }

private:
    /// Switches dwm to the layout in which windows keep their own sizes.
    void FloatDwmsWindows();

    Settings settings;
    std::filesystem::path folder;
    VirtualDesktop desktop;
    std::optional<Process> manager;
    std::unique_ptr<Display, int (*)(Display*)> other{nullptr, nullptr};  ///< The other program's connection.
};

inline std::ostream& operator<<(std::ostream& out, const ManagedDesktop::Placement& placement) {
    return out << "window " << placement.window << ", frame " << placement.frame;
}
