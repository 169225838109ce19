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

/// A virtual desktop on which a real window manager, openbox, frames the windows as on a player's desktop.
class ManagedDesktop {
public:
    struct Settings {
        IVec2 size;
        bool managed = true;  ///< Without a manager, nothing frames the windows.
        int panelHeight = 0;  ///< Kept free at the top of the screen, as for a panel.
        int titlePoints = 0;  ///< Of the title bars' font; 0 leaves the manager's own.
    };

    /// Its files go in `folder`. Returns once the manager, if any, has taken the screen.
    ManagedDesktop(const Settings& settings, const std::filesystem::path& folder);
    ManagedDesktop(const ManagedDesktop&) = delete;
    ManagedDesktop& operator=(const ManagedDesktop&) = delete;

    /// Whether openbox and Xvfb are installed.
    static bool CanRun();

    /// Starts the manager, which frames the windows that are open already too. Returns once it has taken the
    /// screen.
    void StartManager();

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
