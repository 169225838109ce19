/*
 * Three ways for an object to switch itself off: during creation, after a wait, or after one check
 * of the level number against a range.
 */
#include "framework/auto_disable.h"

#include "framework/behaviour_ext.h"

void AutoDisableOnAwake::OnCreate() {
    Object().SetActive(false);
}

void AutoDisableOnAwakeDelayed::OnCreate() {
    BehaviourExt::InvokeAfter(*this, delay, [this] { Object().SetActive(false); });
}

void AutoToggleUsingLevelCondition::OnCreate() {
    const int level = levelSystem->CurrentLevelNumber();
    if (level < minLevelNumberToEnable || level > maxLevelNumberToEnable) Object().SetActive(false);
}
