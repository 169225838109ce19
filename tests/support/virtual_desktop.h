#pragma once

#include "engine/core/color.h"
#include "support/process.h"

/// An X server of the test's own, with its mouse, keys and screen. Points start at the lower left.
class VirtualDesktop {
public:
    /// Its files go in `folder`.
    VirtualDesktop(IVec2 size, const std::filesystem::path& folder);

    /// The setting of the environment that sends a program's window here.
    const std::string& DisplaySetting() const { return displaySetting; }
    /// The same, as `DISPLAY` holds it.
    std::string DisplayName() const { return displaySetting.substr(displaySetting.find('=') + 1); }

    /// Presses the mouse at the first point, moves it through the others and lets go.
    void Drag(const std::vector<Vec2>& points) const;
    void Click(Vec2 point) const { Drag({point}); }
    void PressKey(const std::string& key) const { SendInput({"key", key}); }

    Color ColorAt(Vec2 point) const;

private:
    IVec2 PixelAt(Vec2 point) const { return {point.x, size.y - point.y}; }
    void SendInput(std::vector<std::string> words) const;

    IVec2 size;
    std::filesystem::path folder;
    Process server;
    std::string displaySetting;
};
