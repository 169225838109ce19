#include "engine/app/window.h"

#include <cstdint>
#include <optional>
#include <utility>

#include <SDL.h>

#include "engine/app/x11_window.h"
#include "engine/core/error.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/system/application.h"

namespace {

void ChooseVideoDriver(DisplayMode display) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (display == DisplayMode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (std::string_view(SDL_GetPlatform()) == "Linux") {
        // Left to itself, SDL meets a missing display with a driver that shows nothing. The environment
        // can still ask for that one.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11");
    }
}

/// The part of the first display that windows may take, without the system's bars, in points from the top
/// left; none if the driver does not tell.
std::optional<SDL_Rect> UsableBounds() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return std::nullopt;
    return bounds;
}

IVec2 SizeOf(const SDL_Rect& room) {
    return {room.w, room.h};
}

IVec2 CornerOf(const SDL_Rect& room) {
    return {room.x, room.y};
}

/// The top left corner of something of `size` in the middle of a room.
IVec2 Centered(IVec2 size, IVec2 roomCorner, IVec2 roomSize) {
    return roomCorner + (roomSize - size) / 2;
}

/// The frame that the window manager has drawn around `window`: none until it has, and none ever without a
/// manager.
std::optional<FrameBorders> FrameOf(SDL_Window* window) {
    FrameBorders told;
    const bool known =
        SDL_GetWindowBordersSize(window, &told.start.y, &told.start.x, &told.end.y, &told.end.x) == 0;
    // SDL knows only a frame that the manager publishes, and only once the manager has framed the window.
    if (known && told.Size() != IVec2(0)) return told;
    return UnpublishedX11Frame(window);
}

/// A window manager frames a new window within moments of its showing. One that frames it later than this
/// finds the window as it is: by then the player may have moved it.
constexpr std::uint64_t kFramingMilliseconds = 2000;
constexpr Uint32 kFramingPollMilliseconds = 2;

/// Room that a window opens with beside it on the screen, in points, for a frame that the manager has yet to
/// draw: more than any title bar and borders take. A window that would not fit with its frame is taken by
/// some managers as one to maximise.
constexpr IVec2 kRoomForAFrame{32, 80};

void QueueFinger(const SDL_TouchFingerEvent& finger) {
    const Vec2 point = Vec2(finger.x, 1 - finger.y) * Screen::Size();
    const int id = 1 + static_cast<int>(finger.fingerId & 0xffffff);  // The mouse is 0.
    if (finger.type == SDL_FINGERDOWN) Input::QueuePress(point, id);
    if (finger.type == SDL_FINGERMOTION) Input::QueueMove(point, id);
    if (finger.type == SDL_FINGERUP) Input::QueueRelease(point, id);
}

void QueueKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    if (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK) Input::QueueKey(Key::Back);
    if (key.keysym.sym == SDLK_m) Input::QueueKey(Key::M);
}

}  // namespace

IVec2 FitOnScreen(IVec2 wanted, IVec2 room) {
    const Vec2 scales = Vec2(glm::max(room, 1)) / Vec2(glm::max(wanted, 1));
    const float scale = std::min({scales.x, scales.y, 1.0f});
    return glm::max(IVec2(glm::floor(Vec2(wanted) * scale + 1e-3f)), 1);
}

Window::Video::Video(DisplayMode display) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    ChooseVideoDriver(display);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    Require(started, "cannot open a display: {}", SDL_GetError());
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::optional<Window::FrameFit> Window::FirstFit(const EngineSettings& settings) {
    if (settings.display != DisplayMode::Window) return std::nullopt;
    const std::optional<SDL_Rect> room = UsableBounds();
    if (!room) return std::nullopt;
    // A window taller than the screen would hide the pad, so it opens smaller, of the same shape. Without a
    // manager nothing frames it, unless a manager starts a moment later.
    const bool managed = X11ManagerRuns().value_or(false);
    const IVec2 opened =
        FitOnScreen(settings.screenSize, SizeOf(*room) - (managed ? kRoomForAFrame : IVec2(0)));
    return FrameFit{.wanted = settings.screenSize,
                    .roomCorner = CornerOf(*room),
                    .roomSize = SizeOf(*room),
                    .opened = opened,
                    .managed = managed,
                    .lastChance = SDL_GetTicks64() + kFramingMilliseconds};
}

SDL_Window* Window::Open(const EngineSettings& settings, const std::optional<FrameFit>& fit) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The world is drawn into buffers of the renderer's own, and only flat things straight into the window.
    // Its depth serves only to tell the smoothing of edges which pixels it can skip.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

    const bool shown = settings.display == DisplayMode::Window;
    const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    const IVec2 size = fit ? fit->opened : shown ? settings.screenSize : IVec2(1);
    const IVec2 corner = fit ? Centered(size, fit->roomCorner, fit->roomSize) : IVec2(SDL_WINDOWPOS_CENTERED);
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), corner.x, corner.y, size.x, size.y,
                                          SDL_WINDOW_OPENGL | flags);
    Require(window, "cannot open a window for OpenGL ES 3: {}", SDL_GetError());
    return window;
}

Window::Window(const EngineSettings& settings)
    : offscreen(settings.display == DisplayMode::Offscreen),
      video(settings.display),
      frameFit(FirstFit(settings)),
      window(Open(settings, frameFit), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    Require(context, "OpenGL ES 3 is not available: {}", SDL_GetError());
    SDL_GetWindowSize(window.get(), &eventPoints.x, &eventPoints.y);
    // SDL has waited for the window to show. A manager frames it within moments, some only once it shows,
    // and nothing is drawn until then, so that the first picture is of the size that the window keeps.
    // Without a manager the window is fitted already, unless one starts a moment later.
    SDL_PumpEvents();
    FitFrame();
    while (frameFit && frameFit->managed) {
        SDL_Delay(kFramingPollMilliseconds);
        SDL_PumpEvents();
        FitFrame();
    }
    SDL_GL_SetSwapInterval(1);
    // Keys are only buttons here, and an input method would swallow them.
    SDL_StopTextInput();
}

void Window::FitFrame() {
    if (!frameFit) return;
    // A manager that has given the window a size of its own, as one that tiles the screen does, lays its
    // windows out itself, and the window stays as the manager made it.
    if (ShownSize() != frameFit->opened) {
        frameFit.reset();
        return;
    }
    const std::optional<FrameBorders> frame = FrameOf(window.get());
    if (!frame && SDL_GetTicks64() < frameFit->lastChance) return;
    const FrameFit fit = *std::exchange(frameFit, std::nullopt);
    if (!frame) return;

    const IVec2 size = FitOnScreen(fit.wanted, fit.roomSize - frame->Size());
    const IVec2 corner = Centered(size + frame->Size(), fit.roomCorner, fit.roomSize) + frame->start;
    Place(corner, size);
}

void Window::Place(IVec2 corner, IVec2 size) {
    if (PlaceX11Window(window.get(), corner, size)) {
        // SDL hears among the events what the manager has made of it.
        SDL_PumpEvents();
        return;
    }
    SDL_SetWindowSize(window.get(), size.x, size.y);
    SDL_SetWindowPosition(window.get(), corner.x, corner.y);
}

IVec2 Window::ShownSize() const {
    if (const std::optional<IVec2> size = X11WindowSize(window.get())) return *size;
    IVec2 points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    return points;
}

bool Window::IsClosing() const {
    SDL_PumpEvents();
    return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

bool Window::PollEvents() {
    if (offscreen) return false;

    SDL_PumpEvents();
    FitFrame();
    Screen::Resize(DrawableSize());

    bool lostFocus = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Application::Quit();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            Input::QueueReleaseAll();
            lostFocus = true;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            eventPoints = {event.window.data1, event.window.data2};
        }
        QueueInput(event);
    }
    return lostFocus;
}

IVec2 Window::DrawableSize() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

bool Window::IsVisible() const {
    return !offscreen && (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) == 0;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::QueueInput(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_MOUSEMOTION: Input::QueueMove(MousePoint(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::QueuePress(MousePoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::QueueRelease(MousePoint(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: QueueFinger(event.tfinger); break;
        case SDL_KEYDOWN: QueueKey(event.key); break;
        default: break;
    }
}

Vec2 Window::MousePoint(int x, int y) const {
    // The mouse counts from the top, in points that a dense display draws with several pixels. The top is
    // where it was as the mouse went there: a manager may change the window's size as a click focuses it.
    IVec2 points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    return Vec2(x, eventPoints.y - y) * (Screen::Size() / Vec2(glm::max(points, 1)));
}

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps a few blocks for the life of the process. Unloading it would make them look leaked,
// so it stays loaded, and the leak check stays on for everything.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// With a real window SDL uses D-Bus, which leaves one block behind that we have no way to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

// With this C library the sanitizer now and then notes a thread's share of a loaded library's thread-local
// storage at a wrong address, seen when a window manager frames the window while it is drawing, and the
// leak check at the end then crashes reading it. Without the note the check reads no such storage.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
