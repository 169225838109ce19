#pragma once

#include <chrono>
#include <optional>

#include "engine/app/x11_window.h"
#include "engine/core/math.h"

struct SDL_Window;

/// The largest size of the same shape as `wanted`, and no larger, that fits in `room`.
IVec2 FitOnScreen(IVec2 wanted, IVec2 room);

/// The first window's place and size: the largest of the game's shape that fits the usable part of the
/// screen together with the window manager's frame, in the middle of it. Where the manager tells of its
/// frame before the window shows, the window opens so; elsewhere it opens with room for a frame, and is
/// fitted once the manager has framed it. A manager that sizes the new window itself, as one that tiles the
/// screen does, keeps it as it made it.
class FirstFit {
public:
    /// None where the driver tells of no usable part of the screen. Asks the window manager, if any, before
    /// the window opens. `wanted` is in points.
    static std::optional<FirstFit> Plan(IVec2 wanted);

    /// Where the window opens, and at what size, in pixels.
    IVec2 Corner() const;
    IVec2 Size() const { return opened; }

    /// To be called once the window has shown, and again until it returns true: fits the window to its frame
    /// once the frame is known. True once nothing is left to do.
    bool Fit(SDL_Window* window);
    /// Whether a window manager ran as the window opened.
    bool IsManaged() const { return framing == Framing::Managed; }
    /// Whether the start is worth holding back for the frame: while a window manager has yet to frame the
    /// window, for a moment at most.
    bool HoldsTheStart() const;

private:
    enum class Framing {
        None,     ///< Nothing will frame the window, or what does cannot be seen from here.
        Managed,  ///< A window manager on the X server frames it, or shows it as it is.
        Late,     ///< No manager ran as the window opened, but one may start a moment later.
    };

    FirstFit(IVec2 wanted, IVec2 roomCorner, IVec2 roomSize, Framing framing,
             std::optional<FrameBorders> told);
    /// The place and size that fit the room with `frame` around the window.
    std::pair<IVec2, IVec2> FittedWith(const FrameBorders& frame) const;

    IVec2 wanted;      ///< In pixels.
    IVec2 roomCorner;  ///< The usable part of the screen, in pixels from the top left.
    IVec2 roomSize;
    Framing framing;
    std::optional<FrameBorders> told;  ///< What the manager said it would frame the window with.
    IVec2 opened;
    std::chrono::steady_clock::time_point holdEnd;
    std::chrono::steady_clock::time_point lastChance;
};
