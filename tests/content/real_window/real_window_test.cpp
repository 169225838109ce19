#include <map>

#include "content/game_test.h"
#include "engine/core/screen.h"
#include "engine/ui/rounded_panel.h"
#include "support/pictures.h"
#include "support/virtual_desktop.h"

using testing::HasSubstr;

namespace {

/// Plays the built program with a real mouse, going only by its screen, its log and its save.
class RealWindowTest : public GameTest {
protected:
    /// Learns where things are, and their colours, from the same scenes run headless.
    RealWindowTest() {
        Launch();
        for (const Vec2 point : StrokeOf(Shape::Arc)) {
            stroke.emplace_back(Named("Pad").ToWorld(Vec3(point, 0)));
        }
        Tap("Settings");
        Run(1);
        Learn({"Settings", "Sound", "Haptics"});
        PressBack();
        Learn({"Keep playing", "Exit"});
        Tap("Keep playing");
        Tap("Settings");
        Draw();
        Win();
        Learn({"Next"});
    }

    ~RealWindowTest() override {
        if (HasFailure() && game) std::cerr << "The game's log:\n" << game->Output();
    }

    void OpenGame() {
        const std::string folder = TempFolder();
        game.emplace(std::vector<std::string>{"env", desktop.DisplaySetting(), "SDL_VIDEODRIVER=x11",
                                              "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + folder,
                                              "XDG_CONFIG_HOME=" + folder + "/config", GAME_PROGRAM},
                     TempFolder() / "game.log");
        AwaitLog("app_home_show");
        AwaitButton("Settings");
    }

    void QuitGame() {
        desktop.PressKey("Escape");
        Press("Exit");
        EXPECT_TRUE(game->Succeeds());
        EXPECT_THAT(game->Output(), Not(HasSubstr("error: ")));
    }

    void AwaitInGame(const std::string& what, const std::function<bool()>& done) {
        Await(what, [&] {
            Require(!game->HasEnded(), "the game ended before {}", what);
            return done();
        });
    }

    bool HasLogged(const std::string& text) const { return game->Output().find(text) != std::string::npos; }
    void AwaitLog(const std::string& text) {
        AwaitInGame(text, [&] { return HasLogged(text); });
    }

    /// Whether the button's colour is at all four of its edges, so that it has its place and its size.
    bool Sees(const std::string& name) const {
        const Face& face = faces.at(name);
        return std::ranges::all_of(
            std::array{Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}, [&](Vec2 side) {
                const Color seen = desktop.ColorAt(face.place.Center() + face.place.size * side * 0.43f);
                return testing::Value(seen, LooksLike(face.color, 0.15f));
            });
    }
    void AwaitButton(const std::string& name) {
        AwaitInGame(name, [&] { return Sees(name); });
    }

    void Press(const std::string& name) {
        AwaitButton(name);
        desktop.Click(faces.at(name).place.Center());
    }

    /// A result panel bounces as it opens, and a click at that time may miss.
    void PressUntil(const std::string& name, const std::function<bool()>& done) {
        AwaitButton(name);
        AwaitInGame("the effect of " + name, [&] {
            if (Sees(name)) desktop.Click(faces.at(name).place.Center());
            return done();
        });
    }

    /// A switch that is off has a red bar across its white icon.
    bool SeesCrossedOut(const std::string& name) const {
        const Color middle = desktop.ColorAt(faces.at(name).place.Center());
        return middle.r > 2 * middle.g;
    }

    VirtualDesktop desktop{Screen::Pixels(), TempFolder()};
    std::vector<Vec2> stroke;
    std::optional<Process> game;

private:
    struct Face {
        Rect place;
        Color color;
    };

    void Learn(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const auto& panel = Named(name).Get<RoundedPanel>();
            faces[name] = {PlaceOf(name), Lerp(panel.color, panel.bottomColor.value_or(panel.color), 0.5f)};
        }
    }

    std::map<std::string, Face> faces;
};

TEST_F(RealWindowTest, APlayerWinsALevelQuitsAndFindsEverythingAtTheNextStart) {
    WriteSave(R"({"UseLocalTime": 1, "Coin_Data": 100})");  // With the device's clock no request is made.
    OpenGame();

    desktop.PressKey("Escape");
    Press("Keep playing");
    Press("Settings");
    Press("Sound");
    AwaitInGame("the sound to be off", [&] { return SeesCrossedOut("Sound"); });
    Press("Settings");

    // The shape that the first level's hint shows has to win it.
    desktop.Drag(stroke);
    AwaitLog("start level 1");
    AwaitLog("game finished level=1");
    ASSERT_TRUE(HasLogged("completed=true"));
    PressUntil("Next", [&] { return HasLogged("game started level=2"); });
    QuitGame();

    OpenGame();
    EXPECT_TRUE(HasLogged("game started level=2"));
    Press("Settings");
    AwaitButton("Haptics");
    EXPECT_TRUE(SeesCrossedOut("Sound"));
    EXPECT_FALSE(SeesCrossedOut("Haptics"));
    QuitGame();

    Launch();
    EXPECT_GT(NumberOn("Wallet"), 100);
}

}  // namespace
