#include <csignal>
#include <cstdlib>

#include <SDL.h>

#include "engine/app/window.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/system/application.h"
#include "engine/system/https.h"
#include "engine/system/preferences.h"
#include "support/pictures.h"
#include "support/tls/tls_server.h"

namespace {

/// Does something in the third frame.
class Saboteur : public Component {
public:
    std::function<void()> act;

private:
    void OnFrame() override {
        if (Time::Frame() == 3) act();
        if (Time::Frame() == 10) Application::Quit();
    }
};

/// Runs in a window that needs no display.
class WindowTest : public EngineTest {
protected:
    WindowTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        settings.display = DisplayMode::Window;
        settings.screenSize = {100, 200};
        settings.preferencesFile = TempFolder() / "preferences.json";
        Relaunch(settings);
    }

    static void Send(SDL_Event event) { SDL_PushEvent(&event); }

    EngineSettings settings;
};

TEST_F(WindowTest, MouseFingersAndKeysArriveFromTheLowerLeft) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 30}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.75f}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_m}}});
    Step();

    const std::span events = Input::PointerEvents();
    ASSERT_EQ(events.size(), 2);
    EXPECT_THAT(events[0].position, IsNear(Vec2(10, 170)));
    EXPECT_THAT(events[1].position, IsNear(Vec2(50, 50)));
    EXPECT_NE(events[0].pointerId, events[1].pointerId);
    EXPECT_TRUE(Input::KeyPressed(Key::Back));
    EXPECT_FALSE(Input::KeyPressed(Key::M));
}

// As when a manager sizes the window anew as a click gives it the focus: the click happened in the window as
// it was.
TEST_F(WindowTest, APressCountsFromTheTopThatTheWindowHadAtThatMoment) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 30}});
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 100, 300);
    Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 10, .y = 30}});
    Step();

    const std::span events = Input::PointerEvents();
    ASSERT_EQ(events.size(), 2);
    EXPECT_THAT(events[0].position, IsNear(Vec2(10, 170)));
    EXPECT_THAT(events[1].position, IsNear(Vec2(10, 270)));
    EXPECT_EQ(Screen::Pixels(), IVec2(100, 300));
}

TEST_F(WindowTest, LosingTheFocusLetsGoAndSaves) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}});
    Step();
    Preferences::SetInt("Coins", 7);
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Step();
    EXPECT_TRUE(Input::PrimaryReleased());
    EXPECT_TRUE(std::filesystem::exists(settings.preferencesFile));
}

TEST_F(WindowTest, TheLoopDrawsUntilItIsAskedToEndInAnyWay) {
    const std::vector<std::function<void()>> ways{Application::Quit, [] { std::raise(SIGTERM); },
                                                  [] { std::raise(SIGINT); },
                                                  [] { Send({.type = SDL_QUIT}); }};
    for (const auto& way : ways) {
        Relaunch(settings);
        Spawn<Saboteur>().act = way;
        Spawn<Camera>().clear = Camera::Clear::Color;
        int pictures = 0;
        Graphics::OnPaintOverlay().Add(*this, [&pictures] { ++pictures; });
        engine->Run();
        EXPECT_THAT(pictures, testing::AnyOf(3, 4));
        EXPECT_THAT(Graphics::CaptureScreen()->Pixel(99, 199), LooksLike(kBlack));
    }
}

// The game waits for its first time request: closing the window then must end the wait at once, not at the
// end of the time allowed.
TEST_F(WindowTest, TheRequestThatIsWaitedForGivesUpOnceThePlayerClosesTheWindow) {
    const TlsServer silent(TempFolder());
    settings.network = {
        .allowed = true, .timeout = std::chrono::seconds(30), .trustedCertificate = silent.Certificate()};
    Relaunch(settings);
    Send({.type = SDL_QUIT});
    // Not through a matcher, which asks again to explain a failure and would wait the whole time again.
    std::string failure;
    try {
        Https::Head(silent.Url());
    } catch (const Error& error) {
        failure = error.what();
    }
    EXPECT_THAT(failure, testing::HasSubstr("given up, the player is quitting"));
}

TEST(FitOnScreenTest, AWindowTooBigForTheScreenShrinksAndKeepsItsShape) {
    const struct {
        IVec2 room;
        IVec2 fitted;
    } cases[] = {
        {{1920, 1080}, {540, 960}},  // It fits, and is not blown up.
        {{540, 960}, {540, 960}},   {{800, 600}, {337, 600}},
        {{1366, 728}, {409, 728}},  {{300, 2000}, {300, 533}},  // Too narrow rather than too low.
        {{0, 0}, {1, 1}},
    };
    for (const auto& [room, fitted] : cases) {
        EXPECT_EQ(FitOnScreen({540, 960}, room), fitted) << room.x << " x " << room.y;
    }
}

// The offscreen driver has one display, of 1024 x 768, whichever machine the test runs on.
TEST_F(WindowTest, AWindowTallerThanTheScreenOpensSmallerAndTheLayoutFollows) {
    settings.screenSize = {540, 960};
    Relaunch(settings);
    EXPECT_EQ(Screen::Pixels(), IVec2(432, 768));

    Spawn<Camera>().clear = Camera::Clear::Color;
    Step();
    EXPECT_EQ(Graphics::CaptureScreen()->Size(), IVec2(432, 768));
}

TEST_F(WindowTest, WithoutADisplayTheEngineRefusesToStart) {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "XDG_RUNTIME_DIR"}) unsetenv(name);
    EXPECT_THAT([this] { Relaunch(settings); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("cannot open a display")));
}

}  // namespace
