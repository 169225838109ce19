#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/matchers.h"

/// Runs a test on the real engine, on a clock that the test steps. Any error that is logged and not
/// claimed with `ExpectError` fails the test.
class EngineTest : public testing::Test, public Tracked {
protected:
    explicit EngineTest(const EngineSettings& settings = {});
    ~EngineTest() override;

    /// Quits, and starts again as a new process would.
    void Relaunch(const EngineSettings& settings = {});

    void Step(int frames = 1);
    /// Steps through `seconds` of real time.
    void Run(float seconds);
    /// Steps until `done` holds; false if it does not within `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds = 10);

    /// A new root object with a `T`, which `configure` sets up before it is created.
    template <class T>
    static T& Spawn(const std::function<void(T&)>& configure = [](T&) {}) {
        return SceneObject::Create(TypeName(typeid(T))).Add<T>(configure);
    }

    /// Adds `note` to `heard` each time `event` is raised.
    template <class... Args>
    void Record(Event<Args...>& event, const std::string& note) {
        event.Add(*this, [this, note] { heard.push_back(note); });
    }

    /// Claims the oldest logged error that contains `text`; fails the test if there is none.
    void ExpectError(const std::string& text);
    /// How many lines of the log, of any level, contain `text`.
    int CountLogged(const std::string& text) const;
    /// An empty folder that is removed after the test.
    const std::filesystem::path& TempFolder();

    float frameSeconds = 1.0f / 60;
    std::vector<std::string> heard;
    std::vector<std::string> logged;
    std::optional<Engine> engine;

private:
    std::vector<std::string> unclaimedErrors;
    std::filesystem::path tempFolder;
};
