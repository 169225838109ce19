#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/app/engine.h"
#include "engine/app/first_fit.h"

struct SDL_Window;
union SDL_Event;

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

    /// Opens the window, hidden, where `fit` says, if anywhere.
    static SDL_Window* Open(const EngineSettings& settings, const std::optional<FirstFit>& fit);
    /// Shows the window, and holds the start until the window manager has framed it and the window has
    /// its first fit, for a moment at most, so that the first picture is of the size that the window keeps.
    void Show();
    /// Shows a first, empty picture in a window that its manager shows as it is, and waits a moment for the
    /// manager to size the window anew.
    void ShowAFirstPicture();

    void QueueInput(const SDL_Event& event) const;
    Vec2 MousePoint(int x, int y) const;

    bool offscreen;
    Video video;
    std::optional<FirstFit> firstFit;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    /// The window's size in points as of the event at hand: one that changes the size applies to those after
    /// it.
    IVec2 eventPoints;
};
