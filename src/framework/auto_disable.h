#pragma once

#include <limits>

#include "engine/scene/component.h"
#include "framework/level_system.h"

/// Switches its object off as soon as it is created.
class AutoDisableOnAwake : public Component {
protected:
    void OnCreate() override;
};

/// Switches its object off a while after it is created.
class AutoDisableOnAwakeDelayed : public Component {
public:
    float delay = 1.5f;  ///< Seconds of game time.

protected:
    void OnCreate() override;
};

/// Switches its object off when it is created in a level outside a range, both ends included.
class AutoToggleUsingLevelCondition : public Component {
public:
    Ref<BrendixCore::LevelSystem> levelSystem;
    int minLevelNumberToEnable = 0;
    int maxLevelNumberToEnable = std::numeric_limits<int>::max();

protected:
    void OnCreate() override;
};
