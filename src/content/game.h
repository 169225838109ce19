#pragma once

#include <filesystem>

/// What the game may take from outside. The defaults take nothing.
struct GameOptions {
    std::filesystem::path channelFile;  ///< The channel stand-in's settings, if there are any.
};

/// Hands all the content to the engine and opens the first scene, which loads the saved level.
void StartGame(const GameOptions& options = {});
