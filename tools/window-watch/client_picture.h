#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include <X11/Xlib.h>

#include "engine/core/math.h"

/// What the X server shows of a window's client area, in rows of 8-bit red, green and blue from the top.
class ClientPicture {
public:
    /// None if the window is not shown, or has gone or shrunk meanwhile.
    static std::optional<ClientPicture> Read(Display* display, Window window);

    /// Whether the program has drawn into it. A picture of the game's covers most of the window even at the
    /// wrong size, while what a manager leaves in a window that is not drawn yet is black, but for strips of
    /// its frame along the edges: far less than a quarter of it.
    bool IsDrawn() const { return BlackShare() < 0.75; }
    /// The share of the pixels that are black. The game draws none in its first seconds, its skies being
    /// gradients of blue, so that these are where its picture does not reach: the bands that a picture drawn
    /// at a smaller size leaves beside it, and the traces of them that a transition carries on.
    double BlackShare() const;
    void SavePng(const std::filesystem::path& file) const;

private:
    IVec2 size;
    std::vector<std::uint8_t> bytes;
};
