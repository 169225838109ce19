#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/app/engine.h"

struct SDL_Window;
union SDL_Event;

/// The largest size of the same shape as `wanted`, and no larger, that fits in `room`.
IVec2 FitOnScreen(IVec2 wanted, IVec2 room);

/// The window, or its unseen stand-in for an offscreen run, with the GL context that draws into it.
class Window {
public:
    static constexpr int kUsualRefreshRate = 60;

    /// Throws if there is no display or no OpenGL ES 3.
    explicit Window(const EngineSettings& settings);

    /// Passes what the player did on to `Input`, `Screen` and `Application`. Returns whether the window
    /// lost the focus meanwhile.
    [[nodiscard]] bool PollEvents();

    /// In pixels, which a dense display has more of than points.
    IVec2 DrawableSize() const;
    /// False for the stand-in, and while minimised.
    bool IsVisible() const;
    /// Whether the player has closed the window, asked while the frame waits for something: the events are
    /// only gathered, and `PollEvents` handles them once the frame is over.
    bool IsClosing() const;
    int RefreshRate() const;
    void Present();

private:
    /// Holds SDL's video system open.
    struct Video {
        explicit Video(DisplayMode display);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    /// The window opens fitted to the usable part of the screen, and a window manager then frames it. The
    /// frame, once known, has to fit there too.
    struct FrameFit {
        IVec2 wanted;      ///< The size that the game asked for.
        IVec2 roomCorner;  ///< The usable part of the screen, in points from the top left.
        IVec2 roomSize;
        IVec2 opened;  ///< The size that the window opened at, with room for a frame if one is to come.
        bool managed = false;          ///< Whether a window manager ran as the window opened.
        std::uint64_t lastChance = 0;  ///< In SDL's milliseconds.
    };

    /// None for the stand-in, and where the driver tells of no usable part of the screen.
    static std::optional<FrameFit> FirstFit(const EngineSettings& settings);
    /// Opens the window in the middle of the room that it is to fit in, if any.
    static SDL_Window* Open(const EngineSettings& settings, const std::optional<FrameFit>& fit);

    /// Sizes and centres the window to fit together with its frame, once, as soon as the window manager has
    /// framed it, unless the manager has sized it itself.
    void FitFrame();
    /// Asks for the window's place and size, which are what the manager then makes them.
    void Place(IVec2 corner, IVec2 size);
    /// The window's size on the display, in points, whatever was asked of it.
    IVec2 ShownSize() const;
    void QueueInput(const SDL_Event& event) const;
    Vec2 MousePoint(int x, int y) const;

    bool offscreen;
    Video video;
    std::optional<FrameFit> frameFit;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    /// The window's size in points as of the event at hand: one that changes the size applies to those after
    /// it.
    IVec2 eventPoints;
};
