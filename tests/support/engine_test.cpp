/*
 * Owns the engine of one test, steps it by hand and turns leftover errors into failures. The log
 * sink puts every line in `logged` and errors in `unclaimedErrors` too; ExpectError takes entries
 * out of the latter, and the destructor reports the rest.
 */
#include "support/engine_test.h"

#include <cstdlib>

namespace {

// The predicate holds `text` by reference, so it must not outlive the caller's string.
auto Containing(const std::string& text) {
    return [&text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

EngineTest::EngineTest(const EngineSettings& settings) {
    // Set before the engine exists, so that errors during its start are caught.
    Log::SetSink([this](Log::Level level, const std::string& line) {
        logged.push_back(line);
        if (level == Log::Level::Error) unclaimedErrors.push_back(line);
    });
    engine.emplace(settings);
}

EngineTest::~EngineTest() {
    // The members of the derived fixture are gone, so its listeners must not hear the engine quit.
    Retire();
    // The sink is still in place here, so errors logged while quitting count as well.
    engine.reset();
    Log::SetSink({});
    for (const std::string& error : unclaimedErrors) ADD_FAILURE() << "Unexpected error: " << error;
    if (!tempFolder.empty()) std::filesystem::remove_all(tempFolder);
}

void EngineTest::Relaunch(const EngineSettings& settings) {
    engine.emplace(settings);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(frameSeconds);
}

void EngineTest::Run(float seconds) {
    // Rounding keeps a frame that truncation could lose: 0.7 s at 1/60 is 42 steps even if the
    // quotient falls just below.
    Step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, float seconds) {
    // `done` is asked before each step, so nothing runs if it already holds; the call after the
    // loop covers the last step.
    for (long left = std::lround(seconds / frameSeconds); left > 0 && !done(); --left) Step();
    return done();
}

void EngineTest::ExpectError(const std::string& text) {
    const auto error = std::ranges::find_if(unclaimedErrors, Containing(text));
    // On failure this leaves only ExpectError, before end() could be erased; the calling test goes
    // on.
    ASSERT_NE(error, unclaimedErrors.end()) << "No error was logged that contains: " << text;
    unclaimedErrors.erase(error);
}

int EngineTest::CountLogged(const std::string& text) const {
    return static_cast<int>(std::ranges::count_if(logged, Containing(text)));
}

const std::filesystem::path& EngineTest::TempFolder() {
    if (tempFolder.empty()) {
        std::string pattern = std::filesystem::temp_directory_path() / "vortano-test-XXXXXX";
        // mkdtemp writes the final name into `pattern`, which must therefore be modifiable.
        Require(mkdtemp(pattern.data()), "cannot make a temporary folder");
        tempFolder = pattern;
    }
    return tempFolder;
}
