#pragma once

#include "engine/ui/label.h"
#include "framework/level_system.h"

/// Writes the level's caption on the plain label of its own object.
class LevelNumberText : public Component {
public:
    Ref<BrendixCore::LevelSystem> _levelSystem;

private:
    void OnFirstFrame() override;
};

/// Writes the number of the current level, or of one near it.
class ProgressionLevelNumberText : public Component {
public:
    Ref<BrendixCore::LevelSystem> levelSystem;
    Ref<RichLabel> textMesh;
    int offset = 0;

private:
    void OnFirstFrame() override;
};
