#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "engine/app/managed_desktop.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "support/pictures.h"
#include "support/process.h"

namespace {

using namespace std::chrono_literals;

constexpr char kTitle[] = "Framed window";

/// Longer than a window manager on the slowest machine takes to carry out what a window asks of it.
constexpr auto kSettling = 30s;

/// Opens the real window on a desktop of its own, where a real window manager frames it.
class FramedWindowTest : public EngineTest, public testing::WithParamInterface<WindowManager> {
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
        if (!ManagedDesktop::CanRun(GetParam())) {
            GTEST_SKIP() << "Xvfb and " << NameOf(GetParam()) << " are not installed";
        }
    }

    /// Opens a window of 540 x 960 points, which is the game's.
    void Open(const ManagedDesktop::Settings& screen) {
        Relaunch();
        desktop.emplace(screen, TempFolder());
        // The game's 540 x 960 points, in pixels.
        wanted = IVec2(540, 960) * std::max(screen.dotsPerInch, 96) / 96;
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

    /// What keeps the window from fitting the usable area with its frame, centred, at the largest size of
    /// its shape; nothing if it does.
    std::string Misfit() const {
        const auto [window, frame] = Placement();
        const ScreenArea room = desktop->UsableArea();
        if (!room.Holds(frame)) return "off the usable area";
        if (desktop->Manager() != WindowManager::Absent && frame.size.y <= window.size.y) return "not framed";
        if (std::abs(window.size.x - window.size.y * 9.0f / 16) > 1) return "not 9:16";
        const bool whole = window.size == wanted;
        const IVec2 spare = room.size - frame.size;
        if (!whole && !glm::any(glm::lessThanEqual(spare, IVec2(1)))) return "could be larger";
        const IVec2 off = glm::abs((frame.corner - room.corner) - (room.End() - frame.End()));
        if (std::max(off.x, off.y) > 2) return "off the middle";
        return {};
    }

    /// Steps the game until `done` holds, in real time, while the window manager does its part. False if it
    /// never does.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kSettling;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    /// Whether the window comes to fit, and if not, why not.
    testing::AssertionResult ComesToFit() {
        if (StepUntil([this] { return Misfit().empty(); })) return testing::AssertionSuccess();
        return testing::AssertionFailure() << Misfit() << ": " << Placement();
    }

    /// Until the manager has done laying the window out: it may size it in steps, and again as it takes the
    /// focus. False if it never stays.
    bool Settles() {
        constexpr int kStillReads = 20;
        std::optional<ManagedDesktop::Placement> last;
        int still = 0;
        return StepUntil([&] {
            const ManagedDesktop::Placement now = Placement();
            still = last && now.window == last->window && now.frame == last->frame ? still + 1 : 0;
            last = now;
            return still >= kStillReads;
        });
    }

    /// Whether a click near the far corner of the window reaches the game at that point of its picture,
    /// and if not, where it does.
    testing::AssertionResult PressLandsWhereItIsShown() {
        if (!Settles()) return testing::AssertionFailure() << "the window never stays: " << Placement();
        const ScreenArea window = Placement().window;
        // From the top left of the screen, as the X server counts.
        const IVec2 pixel = window.corner + window.size * IVec2(7, 3) / IVec2(8, 4);
        const Vec2 expected(pixel.x - window.corner.x, window.End().y - pixel.y);
        desktop->Devices().Click({pixel.x, desktop->Size().y - pixel.y});
        std::optional<Vec2> pressed;
        StepUntil([&] {
            for (const PointerEvent& event : Input::PointerEvents()) {
                if (event.phase == PointerPhase::Press) pressed = event.position;
            }
            return pressed.has_value();
        });
        if (!pressed) return testing::AssertionFailure() << "no press arrived";
        if (glm::distance(*pressed, expected) > 1.5f) {
            return testing::AssertionFailure() << "pressed at " << pressed->x << ", " << pressed->y << " for "
                                               << expected.x << ", " << expected.y;
        }
        return testing::AssertionSuccess();
    }

    /// From now on the game paints the whole of each picture in one colour.
    void PaintTheFill() {
        auto& camera = Spawn<Camera>();
        camera.clear = Camera::Clear::Color;
        camera.backgroundColor = kFill;
    }

    /// Draws the next pictures and after each reads what the X server shows of the window. Every picture
    /// drawn for the window's size at the time must fill it: at the start, the first most of all, which
    /// stays on the screen while the game loads, as the test waits after it. After a change that another
    /// program makes, one picture may come before the renderer hears of the new size, but not two in a row.
    testing::AssertionResult EveryPictureFillsTheWindow(bool atTheStart = true) {
        constexpr int kPictures = 30;
        int checked = 0;
        std::optional<int> stale;
        for (int picture = 1; picture <= kPictures; ++picture) {
            Step();
            if (atTheStart && picture == 1) std::this_thread::sleep_for(300ms);
            std::this_thread::sleep_for(15ms);
            AwaitTheGamesRequests();
            const IVec2 shown = Placement().window.size;
            // A manager that sizes the window as it draws makes one picture too small, and SDL hears of it
            // for the next.
            if (Screen::Pixels() != shown) continue;
            ++checked;
            const float share = desktop->ShareNotIn(kTitle, kFill);
            if (share == 0) continue;
            if (atTheStart || stale == picture - 1) {
                return testing::AssertionFailure()
                       << "picture " << picture << " leaves " << share * 100 << "% unfilled: " << Placement();
            }
            stale = picture;
        }
        if (checked < kPictures / 2) {
            return testing::AssertionFailure() << "the window kept changing: " << Placement();
        }
        return testing::AssertionSuccess();
    }

    static constexpr Color kFill = Rgb(0x3a8fd6);

    std::optional<ManagedDesktop> desktop;
    IVec2 wanted;  ///< The window's size, where it fits.

private:
    std::optional<std::string> displayBefore;
};

TEST_P(FramedWindowTest, TheFirstWindowFitsTheScreenWithItsFrameAtTheLargestSizeOfItsShape) {
    const WindowManager manager = GetParam();
    struct Case {
        ManagedDesktop::Settings screen;
        const char* what;
    };
    std::vector<Case> cases = {
        {{.size = {1366, 768}, .manager = manager}, "a laptop's screen"},
        {{.size = {1280, 720}, .manager = manager}, "a smaller one"},
        {{.size = {1920, 1080}, .manager = manager}, "room for the whole window"},
    };
    if (manager == WindowManager::Openbox) {
        cases.push_back({{.size = {1366, 768}, .manager = manager, .panelHeight = 32, .titlePoints = 18},
                         "a panel and a tall title bar"});
        cases.push_back({{.size = {1366, 768}, .manager = WindowManager::Absent}, "no window manager"});
    }
    for (const auto& [screen, what] : cases) {
        SCOPED_TRACE(what);
        Open(screen);
        Spawn<Camera>().clear = Camera::Clear::Color;

        EXPECT_TRUE(ComesToFit());
        // A manager that answers late, as on a busy machine, has the game hear of the fit a frame later.
        const ScreenArea window = Placement().window;
        EXPECT_TRUE(StepUntil([&] { return Screen::Pixels() == window.size; }));
        EXPECT_EQ(Graphics::CaptureScreen()->Size(), window.size);
    }
}

// The window may have grown since its renderer last drew; its first picture stays up while the game loads.
TEST_P(FramedWindowTest, EveryPictureFillsTheWindowFromTheFirstOn) {
    for (const IVec2 screen : {IVec2(1366, 768), IVec2(800, 600)}) {
        SCOPED_TRACE(screen.y);
        Open({.size = screen, .manager = GetParam()});
        PaintTheFill();
        EXPECT_TRUE(EveryPictureFillsTheWindow());
    }
}

// The desktop asks each program to draw at twice the usual density, as on a screen of 4K.
TEST_P(FramedWindowTest, OnADesktopThatScalesTheWindowKeepsItsSizeToTheEye) {
    Open({.size = {3840, 2160}, .manager = GetParam(), .dotsPerInch = 192});
    Spawn<Camera>().clear = Camera::Clear::Color;
    EXPECT_TRUE(ComesToFit());
    EXPECT_EQ(Placement().window.size, IVec2(1080, 1920));
    EXPECT_EQ(Screen::Pixels(), IVec2(1080, 1920));
    EXPECT_EQ(Graphics::CaptureScreen()->Size(), IVec2(1080, 1920));
}

// As when the game starts with the desktop, or under a manager that frames a window only once it shows.
TEST_P(FramedWindowTest, AManagerThatFramesTheWindowAMomentAfterItOpensStillGetsItFitted) {
    if (GetParam() == WindowManager::Kwin) {
        GTEST_SKIP()
            << "kwin maximises a window that it finds taller than the screen with a frame, as a window "
               "that opened with no manager to leave room for one is";
    }
    Open({.size = {1366, 768}, .manager = WindowManager::Absent});
    PaintTheFill();
    desktop->StartManager(GetParam());
    EXPECT_TRUE(EveryPictureFillsTheWindow());
    EXPECT_TRUE(ComesToFit());
    EXPECT_EQ(Screen::Pixels(), Placement().window.size);
}

TEST_P(FramedWindowTest, AWindowThatThePlayerMovesAndSizesStaysAsThePlayerMadeIt) {
    Open({.size = {1366, 768}, .manager = GetParam()});
    PaintTheFill();
    ASSERT_TRUE(ComesToFit());
    const ManagedDesktop::Placement fitted = Placement();

    desktop->Place(kTitle, {{100, 60}, {300, 500}});
    EXPECT_TRUE(EveryPictureFillsTheWindow(false));
    ASSERT_TRUE(StepUntil([&] {
        return Screen::Pixels() == IVec2(300, 500) && Placement().frame.corner != fitted.frame.corner;
    })) << Placement()
        << ", drawn at " << Screen::Pixels().x << " x " << Screen::Pixels().y << ", fitted " << fitted;
    const ManagedDesktop::Placement made = Placement();
    Step(30);
    EXPECT_EQ(Placement().window, made.window);
    EXPECT_EQ(Screen::Pixels(), IVec2(300, 500));
}

TEST_P(FramedWindowTest, MaximisingAndRestoringTheWindowReturnsItToItsFittedSize) {
    if (GetParam() == WindowManager::Twm || GetParam() == WindowManager::Fvwm) {
        GTEST_SKIP() << NameOf(GetParam()) << " maximises a window only through its own menus";
    }
    Open({.size = {1366, 768}, .manager = GetParam()});
    if (!desktop->Supports("_NET_WM_STATE_MAXIMIZED_VERT")) {
        GTEST_SKIP() << NameOf(GetParam()) << " has no maximised state";
    }
    PaintTheFill();
    ASSERT_TRUE(ComesToFit());
    const ManagedDesktop::Placement fitted = Placement();

    for (const char* state : {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}) {
        desktop->AskForState(kTitle, state, true);
    }
    EXPECT_TRUE(EveryPictureFillsTheWindow(false));
    ASSERT_TRUE(StepUntil([&] { return Placement().window.size.x > fitted.window.size.x; }));
    for (const char* state : {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}) {
        desktop->AskForState(kTitle, state, false);
    }
    EXPECT_TRUE(StepUntil([&] { return Placement().window == fitted.window; })) << Placement();
    EXPECT_TRUE(StepUntil([&] { return Screen::Pixels() == fitted.window.size; }));
}

std::string ManagerName(const testing::TestParamInfo<WindowManager>& info) {
    return NameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Managers, FramedWindowTest,
                         testing::Values(WindowManager::Openbox, WindowManager::Twm, WindowManager::Fvwm,
                                         WindowManager::Kwin, WindowManager::DwmFloating),
                         ManagerName);

/// Under a manager that lays the windows out itself, whatever their shape.
using TiledWindowTest = FramedWindowTest;

TEST_P(TiledWindowTest, TheGameFillsTheWindowThatTheManagerGivesItAndTakesPressesWhereItShowsThem) {
    const WindowManager manager = GetParam();
    Open({.size = {1366, 768}, .manager = manager});
    PaintTheFill();
    const auto fills = [this] {
        const IVec2 shown = Placement().window.size;
        return Screen::Pixels() == shown && Graphics::CaptureScreen()->Size() == shown;
    };
    ASSERT_TRUE(StepUntil(fills)) << Placement() << ", drawn at " << Screen::Pixels().x << " x "
                                  << Screen::Pixels().y;
    const ScreenArea given = Placement().window;
    EXPECT_GT(given.size.x, given.size.y) << "the manager's own shape, not the game's";
    EXPECT_TRUE(PressLandsWhereItIsShown());

    // Each change of the tile: another window beside it, a full screen and back, and the other window gone.
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    std::vector<Change> changes;
    if (manager != WindowManager::Matchbox) {
        changes.push_back({"another window beside it", [this] { desktop->OpenOther("Other window"); }});
    }
    if (desktop->Supports("_NET_WM_STATE_FULLSCREEN")) {
        changes.push_back(
            {"a full screen", [this] { desktop->AskForState(kTitle, "_NET_WM_STATE_FULLSCREEN", true); }});
        changes.push_back({"back from the full screen",
                           [this] { desktop->AskForState(kTitle, "_NET_WM_STATE_FULLSCREEN", false); }});
    }
    if (manager != WindowManager::Matchbox) {
        changes.push_back({"the other window gone", [this] { desktop->CloseOther(); }});
    }
    for (const auto& [what, make] : changes) {
        SCOPED_TRACE(what);
        const IVec2 before = Placement().window.size;
        make();
        EXPECT_TRUE(EveryPictureFillsTheWindow(false));
        ASSERT_TRUE(StepUntil([&] { return Placement().window.size != before && fills(); }))
            << Placement() << ", drawn at " << Screen::Pixels().x << " x " << Screen::Pixels().y;
        EXPECT_TRUE(PressLandsWhereItIsShown());
    }
}

TEST_P(TiledWindowTest, EveryPictureFillsTheTileFromTheFirstOn) {
    Open({.size = {1366, 768}, .manager = GetParam()});
    PaintTheFill();
    EXPECT_TRUE(EveryPictureFillsTheWindow());
    EXPECT_GT(Placement().window.size.x, Placement().window.size.y)
        << "the manager's own shape, not the game's";
}

INSTANTIATE_TEST_SUITE_P(Managers, TiledWindowTest,
                         testing::Values(WindowManager::I3, WindowManager::Herbstluftwm,
                                         WindowManager::Matchbox, WindowManager::Dwm),
                         ManagerName);

}  // namespace
