/*
 * Creates the engine before starting the game, then runs it within the same scope. A standard
 * exception from any of these steps is logged and becomes a failing exit code.
 */
#include <cstdlib>

#include "content/game.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/system/user_folders.h"

int main() {
    try {
        EngineSettings settings = EngineSettings::ForPlayer();
        settings.title = "Vortano";
        Engine engine(settings);
        StartGame({.channelFile = UserFolders::Config() / "channel.json"});
        engine.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Log::Error("Vortano cannot run: {}", failure.what());
        return EXIT_FAILURE;
    }
}
