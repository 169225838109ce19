#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace BehaviourExt {

/// Calls `onEnd` after `time` seconds of game time, unless the component's object is switched off first.
RoutineHandle InvokeAfter(Component& component, float time, std::function<void()> onEnd);

}  // namespace BehaviourExt
