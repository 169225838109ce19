#include "engine/app/first_fit.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>

#include "engine/app/x11_desktop.h"

namespace {

using Clock = std::chrono::steady_clock;

/// A window manager frames a new window within moments of its showing. Past this the game starts without
/// waiting for it, and it still fits a frame that comes until the last chance: one that comes later finds
/// the window as it is, for by then the player may have moved it.
constexpr std::chrono::milliseconds kFramingHold{400};
constexpr std::chrono::milliseconds kFramingChance{2000};
/// A manager answers a request to place a window within moments; past this it has refused.
constexpr std::chrono::milliseconds kAnswerTime{100};

/// Room that a window opens with beside it on the screen, in points, for a frame that the manager has yet
/// to draw: more than any title bar and borders take. A window that would not fit with its frame is taken by
/// some managers as one to maximise.
constexpr IVec2 kRoomForAFrame{32, 80};

std::string_view VideoDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "";
}

/// The part of the first display that windows may take, without the system's bars, in pixels from the top
/// left; none if the driver does not tell.
std::optional<SDL_Rect> UsableBounds() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return std::nullopt;
    return bounds;
}

/// The top left corner of something of `size` in the middle of a room.
IVec2 Centered(IVec2 size, IVec2 roomCorner, IVec2 roomSize) {
    return roomCorner + (roomSize - size) / 2;
}

}  // namespace

IVec2 FitOnScreen(IVec2 wanted, IVec2 room) {
    const Vec2 scales = Vec2(glm::max(room, 1)) / Vec2(glm::max(wanted, 1));
    const float scale = std::min({scales.x, scales.y, 1.0f});
    return glm::max(IVec2(glm::floor(Vec2(wanted) * scale + 1e-3f)), 1);
}

std::optional<FirstFit> FirstFit::Plan(IVec2 wanted) {
    const std::optional<SDL_Rect> room = UsableBounds();
    if (!room) return std::nullopt;
    const IVec2 corner(room->x, room->y);
    const IVec2 size(room->w, room->h);
    if (const std::optional<X11Desktop> desktop = ReadX11Desktop()) {
        // On a desktop that scales its programs up, the game keeps its size to the eye.
        const IVec2 pixels = glm::round(Vec2(wanted) * desktop->scale);
        return FirstFit(pixels, corner, size, desktop->managed ? Framing::Managed : Framing::Late,
                        desktop->frame);
    }
    // The title bar is drawn outside the window, by the compositor or by SDL, and the game cannot see it:
    // the window leaves room for it.
    if (VideoDriver() == "wayland")
        return FirstFit(wanted, corner, size, Framing::None, FrameBorders{.end = kRoomForAFrame});
    return FirstFit(wanted, corner, size, Framing::None, FrameBorders{});
}

FirstFit::FirstFit(IVec2 wanted, IVec2 roomCorner, IVec2 roomSize, Framing framing,
                   std::optional<FrameBorders> told)
    : wanted(wanted), roomCorner(roomCorner), roomSize(roomSize), framing(framing), told(told) {
    // Without a frame to go by the window leaves room for one, unless nothing runs to draw it.
    const IVec2 room = roomSize - (told                          ? told->Size()
                                   : framing == Framing::Managed ? kRoomForAFrame
                                                                 : IVec2(0));
    opened = FitOnScreen(wanted, room);
    const Clock::time_point now = Clock::now();
    holdEnd = now + kFramingHold;
    lastChance = now + kFramingChance;
}

IVec2 FirstFit::Corner() const {
    if (told) return FittedWith(*told).first;
    return Centered(opened, roomCorner, roomSize);
}

bool FirstFit::HoldsTheStart() const {
    return framing == Framing::Managed && Clock::now() < holdEnd;
}

std::pair<IVec2, IVec2> FirstFit::FittedWith(const FrameBorders& frame) const {
    const IVec2 size = FitOnScreen(wanted, roomSize - frame.Size());
    return {Centered(size + frame.Size(), roomCorner, roomSize) + frame.start, size};
}

bool FirstFit::Fit(SDL_Window* window) {
    if (framing == Framing::None) return true;
    const std::optional<Geometry> shown = X11GeometryOf(window);
    if (!shown) return true;
    // A manager that has given the window a size of its own lays its windows out itself. One that starts
    // late may shrink a window that opened without room for its frame, and that one is fitted still.
    if (framing == Framing::Managed && shown->size != opened) return true;

    std::optional<FrameBorders> frame = X11FrameOf(window);
    if (!frame && framing == Framing::Managed) frame = told;
    // Without a manager the window shows as it is, and only a manager that starts late gives it a frame.
    if (framing == Framing::Late && frame && frame->Size() == IVec2(0)) frame.reset();
    if (!frame) return Clock::now() > lastChance;

    const auto [corner, size] = FittedWith(*frame);
    PlaceX11Window(window, corner, size, std::max(holdEnd, Clock::now() + kAnswerTime));
    return true;
}
