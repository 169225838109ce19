#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "support/virtual_desktop.h"

/// A desktop as a new player's: a fresh X server with a window manager on it, or none; or sway, which
/// shows the windows of X programs through an X server of its own.
class PlayerDesktop {
public:
    /// The managers that it can start, "none" and "sway" among them.
    static const std::vector<std::string>& Managers();

    /// `manager` is one of Managers(). Its files go in `folder`. Returns once the manager has taken the
    /// screen.
    PlayerDesktop(const std::string& manager, IVec2 size, const std::filesystem::path& folder);

    /// The setting of `DISPLAY` that sends a program's window here.
    const std::string& DisplayName() const { return displayName; }

private:
    void StartXServer(IVec2 size);
    void StartXManager(const std::string& name);
    /// Returns its address.
    std::string StartBus();
    void StartSway(IVec2 size);
    void AwaitManager(const std::string& name);
    void ChooseFloatingLayout() const;

    std::filesystem::path folder;
    std::optional<VirtualDesktop> server;
    std::optional<Process> bus;
    std::optional<Process> manager;
    std::string displayName;
};
