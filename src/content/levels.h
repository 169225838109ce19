#pragma once

/// Puts the main scene and the environments on the build list, and fills the level list.
void RegisterLevels();
