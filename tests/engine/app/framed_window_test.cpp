#include <cstdlib>

#include <SDL.h>

#include "engine/app/managed_desktop.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "support/pictures.h"
#include "support/process.h"

namespace {

constexpr char kTitle[] = "Framed window";

/// Opens the real window on a desktop of its own, where a real window manager frames it.
class FramedWindowTest : public EngineTest {
protected:
    FramedWindowTest() {
        if (const char* display = std::getenv("DISPLAY")) displayBefore = display;
    }

    ~FramedWindowTest() override {
        // The window closes before its X server ends.
        Relaunch();
        unsetenv("SDL_VIDEODRIVER");
        if (displayBefore) setenv("DISPLAY", displayBefore->c_str(), 1);
        if (!displayBefore) unsetenv("DISPLAY");
    }

    void SetUp() override {
        if (!ManagedDesktop::CanRun()) GTEST_SKIP() << "Xvfb and openbox are not installed";
    }

    /// Opens a window of 540 x 960 points, which is the game's.
    void Open(const ManagedDesktop::Settings& screen) {
        Relaunch();
        desktop.emplace(screen, TempFolder());
        setenv("DISPLAY", desktop->DisplayName().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        EngineSettings settings;
        settings.display = DisplayMode::Window;
        settings.title = kTitle;
        Relaunch(settings);
    }

    ManagedDesktop::Placement Placement() const {
        const std::optional<ManagedDesktop::Placement> placement = desktop->Find(kTitle);
        Require(placement.has_value(), "the window is not on the screen");
        return *placement;
    }

    std::optional<ManagedDesktop> desktop;

private:
    std::optional<std::string> displayBefore;
};

TEST_F(FramedWindowTest, TheFirstWindowFitsTheScreenWithItsFrameAtTheLargestSizeOfItsShape) {
    const struct {
        ManagedDesktop::Settings screen;
        const char* what;
    } cases[] = {
        {{.size = {1366, 768}}, "a laptop's screen"},
        {{.size = {1280, 720}}, "a smaller one"},
        {{.size = {1920, 1080}}, "room for the whole window"},
        {{.size = {1366, 768}, .panelHeight = 32, .titlePoints = 18}, "a panel and a tall title bar"},
        {{.size = {1366, 768}, .managed = false}, "no window manager"},
    };
    for (const auto& [screen, what] : cases) {
        SCOPED_TRACE(what);
        Open(screen);
        const IVec2 laidOutFor = Screen::Pixels();
        Spawn<Camera>().clear = Camera::Clear::Color;
        Step(3);

        const auto [window, frame] = Placement();
        const ScreenArea room = desktop->UsableArea();
        EXPECT_TRUE(room.Holds(frame)) << frame;
        if (screen.managed) {
            EXPECT_GT(frame.size.y, window.size.y) << "not framed";
        }
        EXPECT_NEAR(window.size.x, window.size.y * 9.0f / 16, 1) << window;
        const bool whole = window.size == IVec2(540, 960);
        const IVec2 spare = room.size - frame.size;
        EXPECT_TRUE(whole || glm::any(glm::lessThanEqual(spare, IVec2(1)))) << "could be larger: " << frame;
        const IVec2 off = glm::abs((frame.corner - room.corner) - (room.End() - frame.End()));
        EXPECT_LE(std::max(off.x, off.y), 2) << "off the middle: " << frame;

        // From before the first picture, so that nothing jumps.
        EXPECT_EQ(laidOutFor, window.size);
        EXPECT_EQ(Screen::Pixels(), window.size);
        EXPECT_EQ(Graphics::CaptureScreen()->Size(), window.size);
    }
}

// As when the game starts with the desktop, or under a manager that frames a window only once it shows.
TEST_F(FramedWindowTest, AManagerThatFramesTheWindowAMomentAfterItOpensStillGetsItFitted) {
    Open({.size = {1366, 768}, .managed = false});
    desktop->StartManager();
    // The window has its chance to fit at the frame when SDL hears of the frame.
    Await("the frame", [this] {
        Step();
        int top = 0;
        SDL_GetWindowBordersSize(SDL_GL_GetCurrentWindow(), &top, nullptr, nullptr, nullptr);
        return top > 0;
    });
    EXPECT_EQ(Screen::Pixels(), Placement().window.size);
    EXPECT_TRUE(desktop->UsableArea().Holds(Placement().frame)) << Placement().frame;
}

TEST_F(FramedWindowTest, AWindowThatThePlayerMovesAndSizesStaysAsThePlayerMadeIt) {
    Open({.size = {1366, 768}});
    Step(2);
    const ManagedDesktop::Placement fitted = Placement();

    desktop->Place(kTitle, {{100, 60}, {300, 500}});
    ASSERT_TRUE(RunUntil([] { return Screen::Pixels() == IVec2(300, 500); }, 5));
    const ManagedDesktop::Placement made = Placement();
    EXPECT_NE(made.frame.corner, fitted.frame.corner);
    Step(30);
    EXPECT_EQ(Placement().window, made.window);
    EXPECT_EQ(Screen::Pixels(), IVec2(300, 500));
}

}  // namespace
