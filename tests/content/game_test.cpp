/*
 * Turns a player's actions into pointer and key input, coin events and vehicle moves, and steps
 * the engine so that the game can answer. `Start` must come before `WaitForLevel`, as it creates
 * the `runner` used there, and a level must be loaded before a stroke is drawn or a race is ended.
 * A wait that runs out, or an object that is not shown, fails through `Require` with a message
 * naming it.
 */
#include "content/game_test.h"

#include <fstream>

#include "content/game.h"
#include "content/layers.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "support/pointer_helpers.h"
#include "track/level_parkour_generator.h"
#include "transitions/transition_screen.h"

void GameTest::WriteSave(const std::string& text) {
    // The engine goes first, or it could still write its own preferences over the new save.
    engine.reset();
    std::filesystem::remove_all(SaveFile().parent_path());
    // `ofstream` creates no folders, so the one just removed has to be made again.
    std::filesystem::create_directories(SaveFile().parent_path());
    std::ofstream(SaveFile()) << text;
}

void GameTest::SetChannel(const std::string& text) {
    std::ofstream(ChannelFile()) << text;
}

void GameTest::Start(EngineSettings settings) {
    settings.preferencesFile = SaveFile();
    Relaunch(settings);
    StartGame({.channelFile = ChannelFile()});
    runner.emplace([this] { Step(); });
}

void GameTest::Launch(const EngineSettings& settings) {
    Start(settings);
    WaitForLevel();
}

void GameTest::WaitForLevel() {
    // A finished track may still be covered by the transition, so both are waited for.
    runner->WaitForTrack();
    Require(RunUntil([] { return !ScreenTransitions::TransitionScreen::Instance()->IsAnimating(); }),
            "the transition never ended");
}

SceneObject& GameTest::Named(const std::string& name) {
    const Ref<SceneObject> object = Scenes::FindNamed(name);
    Require(object, "\"{}\" is not shown", name);
    return *object;
}

std::vector<std::string> GameTest::TextsOf(const std::string& name) {
    std::vector<std::string> texts;
    for (const auto& label : Named(name).FindAllInChildren<TextGraphic>()) texts.push_back(label->text);
    return texts;
}

int GameTest::NumberOn(const std::string& name) {
    for (const std::string& text : TextsOf(name)) {
        // The text has to begin with the number: "12 coins" gives 12, while "+5" and "Level 3" are
        // passed over.
        if (text.find_first_of("-0123456789") == 0) return std::stoi(text);
    }
    Fail("\"{}\" shows no number", name);
}

bool GameTest::Says(const std::string& text) {
    return std::ranges::any_of(Scenes::FindAll<TextGraphic>(),
                               [&](const auto& label) { return label->text == text; });
}

void GameTest::Tap(const SceneObject& object) {
    Click(object);
    Step();
}

void GameTest::PressBack() {
    Input::QueueKey(Key::Back);
    Step(2);
}

bool GameTest::Draw() {
    bool taken = false;
    Tracked listener;
    // The handler writes to a local, so it is tied to `listener`, which is destroyed before
    // `taken`.
    Assets().drawEnded.Add(listener, [&taken] { taken = true; });
    Finger().Draw(StrokeOf(Shape::Arc));
    Step();
    return taken;
}

void GameTest::Collect(int coins) {
    // Read before the first coin is raised, so that coins landing at once count too.
    const int expected = Assets().collectedCoins.Value() + coins;
    for (int i = 0; i < coins; ++i) Assets().coinPickedUp.Raise(PlayerBody().Position());
    Require(RunUntil([&] { return Assets().collectedCoins.Value() >= expected; }), "the coins never arrived");
}

SceneObject& GameTest::PlayerBody() {
    return Scenes::FindWithTag(Tag::kPlayer)->Root();
}

SceneObject& GameTest::RivalBody() {
    return Scenes::FindWithTag(Tag::kEnemy)->Root();
}

void GameTest::CarryBeyondFinish(SceneObject& vehicle, float distance) {
    constexpr float kClearance = 2;
    const Vec3 finish = Assets().finishPosition.Value();
    Tweens::KillAll(vehicle);  // The rival may be on its way to catch up.
    vehicle.SetPosition({vehicle.Position().x, finish.y + kClearance, finish.z + distance});
    Step(3);
}

void GameTest::Win() {
    // The player crosses three frames before the rival and so wins; the other order would hand the
    // race to the rival.
    CarryBeyondFinish(PlayerBody());
    CarryBeyondFinish(RivalBody());
    WaitForPanel(kWinPanel);
}

void GameTest::Lose() {
    CarryBeyondFinish(RivalBody());
    WaitForPanel(kGameOverPanel);
}

void GameTest::WaitForPanel(const std::string& name) {
    Require(RunUntil([&] { return IsShown(name); }), "\"{}\" never opened", name);
    Run(1);
}

std::vector<std::string> GameTest::PlatformNames() {
    std::vector<std::string> names;
    const auto generator = Scenes::FindFirst<Brendix::ParkourGeneration::LevelParkourGenerator>();
    for (const auto& platform : generator->CenterPlatforms()) names.push_back(platform->Object().Name());
    return names;
}
