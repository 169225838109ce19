/*
 * Wraps a wait and a callback in a routine that the given component runs.
 */
#include "framework/behaviour_ext.h"

namespace BehaviourExt {
namespace {

// The parameters are taken by value because the routine outlives the call that started it.
Routine WaitThenCall(float time, std::function<void()> onEnd) {
    co_await Seconds(time);
    onEnd();
}

}  // namespace

RoutineHandle InvokeAfter(Component& component, float time, std::function<void()> onEnd) {
    return component.StartRoutine(WaitThenCall(time, std::move(onEnd)));
}

}  // namespace BehaviourExt
