/*
 * Subscribes to the level system and clears its runtime data when the instance registers, but
 * loads the saved level only at the first frame.
 */
#include "framework/level_system_loader.h"

void LevelSystemLoader::OnCreate() {
    // Must come before the base call, which reads the flag to decide whether the object outlives
    // scene loads.
    keepAlive = true;
    Singleton::OnCreate();
}

void LevelSystemLoader::OnInstanceCreated() {
    _levelSystem->onLevelLoadingStarted.Add(*this, &LevelSystemLoader::OnLevelLoadingStarted);
    _levelSystem->onLevelLoaded.Add(*this, &LevelSystemLoader::OnLevelLoaded);
    _levelSystem->onLevelUnloaded.Add(*this, &LevelSystemLoader::OnLevelUnLoaded);
    _levelSystem->ClearRuntimeData();
    OnBeforeLoadingStarted();
}

void LevelSystemLoader::OnInstanceDestroyed() {
    _levelSystem->ClearRuntimeData();
}

void LevelSystemLoader::OnFirstFrame() {
    // A second loader still has a first frame before its object goes.
    if (IsInstance()) _levelSystem->LoadLastSavedLevel();
}
