#include "engine/app/window.h"

#include <cstdint>
#include <optional>

#include <SDL.h>

#include "engine/app/x11_window.h"
#include "engine/core/error.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/system/application.h"

namespace {

/// While the start is held for the window manager, in milliseconds.
constexpr Uint32 kFramingPollMilliseconds = 1;
/// A compositor that takes a window up once something is drawn in it sizes it within moments.
constexpr std::uint64_t kResizeAfterAPictureMilliseconds = 60;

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

SDL_Window* Window::Open(const EngineSettings& settings, const std::optional<FirstFit>& fit) {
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
    const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    const IVec2 size = fit ? fit->Size() : shown ? settings.screenSize : IVec2(1);
    const IVec2 corner = fit ? fit->Corner() : IVec2(SDL_WINDOWPOS_CENTERED);
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), corner.x, corner.y, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | flags);
    Require(window, "cannot open a window for OpenGL ES 3: {}", SDL_GetError());
    return window;
}

Window::Window(const EngineSettings& settings)
    : offscreen(settings.display == DisplayMode::Offscreen),
      video(settings.display),
      firstFit(settings.display == DisplayMode::Window ? FirstFit::Plan(settings.screenSize) : std::nullopt),
      window(Open(settings, firstFit), SDL_DestroyWindow),
      context(nullptr, SDL_GL_DeleteContext) {
    const bool managed = firstFit && firstFit->IsManaged();
    if (settings.display == DisplayMode::Window) Show();
    // The renderer's surface takes the window's size as the context is made: the window has it by now.
    context.reset(SDL_GL_CreateContext(window.get()));
    Require(context, "OpenGL ES 3 is not available: {}", SDL_GetError());
    // A compositor of the kind that shows windows as they are takes one up only once something is drawn in
    // it, and then sizes it to its tile.
    if (managed && X11WindowShowsAsItIs(window.get())) ShowAFirstPicture();
    SDL_GetWindowSize(window.get(), &eventPoints.x, &eventPoints.y);
    SDL_GL_SetSwapInterval(1);
    // Keys are only buttons here, and an input method would swallow them.
    SDL_StopTextInput();
}

void Window::Show() {
    AnchorX11Window(window.get());
    SDL_ShowWindow(window.get());
    // SDL has waited for the window to show. A manager frames it within moments, some only once it shows.
    SDL_PumpEvents();
    while (firstFit) {
        if (firstFit->Fit(window.get())) {
            firstFit.reset();
        } else if (!firstFit->HoldsTheStart()) {
            break;
        }
        SDL_Delay(kFramingPollMilliseconds);
        SDL_PumpEvents();
    }
}

void Window::ShowAFirstPicture() {
    const std::optional<Geometry> before = X11GeometryOf(window.get());
    using ClearColor = void (*)(float, float, float, float);
    using Clear = void (*)(unsigned int);
    constexpr unsigned int kColorBufferBit = 0x4000;
    const auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
    const auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
    if (clearColor && clear) {
        clearColor(0, 0, 0, 1);
        clear(kColorBufferBit);
    }
    SDL_GL_SwapWindow(window.get());
    const std::uint64_t lastChance = SDL_GetTicks64() + kResizeAfterAPictureMilliseconds;
    while (X11GeometryOf(window.get()) == before && SDL_GetTicks64() < lastChance) {
        SDL_Delay(kFramingPollMilliseconds);
    }
    SDL_PumpEvents();
}

bool Window::IsClosing() const {
    SDL_PumpEvents();
    return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

bool Window::PollEvents() {
    if (offscreen) return false;

    SDL_PumpEvents();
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
    // The renderer's surface takes the window's size anew as a picture is shown, so a fit that comes late
    // waits for one: the next picture is then drawn for the size that the fit gives.
    if (firstFit && firstFit->Fit(window.get())) {
        firstFit.reset();
        // SDL hears among the events what the manager has made of the window.
        SDL_PumpEvents();
    }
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
