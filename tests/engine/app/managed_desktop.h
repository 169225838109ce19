#pragma once

#include <optional>
#include <ostream>

#include "engine/core/math.h"
#include "support/virtual_desktop.h"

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
/// usable area, twm publishes neither, and fvwm reads the position that a window asks for as that of the
/// window itself, not of its frame.
enum class WindowManager { Absent, Openbox, Twm, Fvwm };

const char* NameOf(WindowManager manager);

/// A virtual desktop on which a real window manager frames the windows as on a player's desktop.
class ManagedDesktop {
public:
    struct Settings {
        IVec2 size;
        WindowManager manager = WindowManager::Openbox;  ///< Without one, nothing frames the windows.
        int panelHeight = 0;  ///< Kept free at the top of the screen, as for a panel, by openbox.
        int titlePoints = 0;  ///< Of openbox's title bars' font; 0 leaves its own.
    };

    /// Its files go in `folder`. Returns once the manager, if any, has taken the screen.
    ManagedDesktop(const Settings& settings, const std::filesystem::path& folder);
    ManagedDesktop(const ManagedDesktop&) = delete;
    ManagedDesktop& operator=(const ManagedDesktop&) = delete;

    /// Whether Xvfb and `manager` are installed.
    static bool CanRun(WindowManager manager);

    /// Starts `manager`, which frames the windows that are open already too. Returns once it has taken the
    /// screen.
    void StartManager(WindowManager manager);

    WindowManager Manager() const { return settings.manager; }
    /// The setting of `DISPLAY` that sends a window here.
    std::string DisplayName() const { return desktop.DisplayName(); }
    /// Where windows may go, without the panel.
    ScreenArea UsableArea() const;

    struct Placement {
        ScreenArea window;  ///< What the program draws into.
        ScreenArea frame;   ///< With the manager's frame around it; the window itself where there is none.
    };
    /// The one window titled `title`; none while there is no such window.
    std::optional<Placement> Find(const std::string& title) const;
    /// Asks for the window titled `title` to be moved and sized, as a player does by dragging its frame.
    void Place(const std::string& title, const ScreenArea& window) const;

private:
    Settings settings;
    std::filesystem::path folder;
    VirtualDesktop desktop;
    std::optional<Process> manager;
};

inline std::ostream& operator<<(std::ostream& out, const ManagedDesktop::Placement& placement) {
    return out << "window " << placement.window << ", frame " << placement.frame;
}
